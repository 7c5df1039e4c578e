#include "app/AppDelegate.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "scenes/ConsentMarker.h"
#include "scenes/HelloWorld.h"
#include "scenes/NoticeClass.h"

namespace {

const engine::Size baseDesignSize{480, 320};
const engine::Size smallFrameSize{480, 320};
const engine::Size mediumFrameSize{1024, 768};
const engine::Size largeFrameSize{2048, 1536};

// Image pixels per design unit, by the frame height alone: the step the frame reaches,
// measured against the base design size.
float contentScaleFor(float frameHeight) {
  const engine::Size& step = frameHeight > mediumFrameSize.height  ? largeFrameSize
                             : frameHeight > smallFrameSize.height ? mediumFrameSize
                                                                   : smallFrameSize;
  const float byWidth = step.width / baseDesignSize.width;
  const float byHeight = step.height / baseDesignSize.height;
  return byHeight < byWidth ? byHeight : byWidth;
}

}  // namespace

AppDelegate::~AppDelegate() = default;

void AppDelegate::initGLContextAttrs() {
  engine::GLView::setGLContextAttrs({.redBits = 8,
                                     .greenBits = 8,
                                     .blueBits = 8,
                                     .alphaBits = 8,
                                     .depthBits = 24,
                                     .stencilBits = 8,
                                     .multisamplingCount = 0});
}

bool AppDelegate::applicationDidFinishLaunching() {
  engine::Director& director = engine::Director::instance();
  engine::GLView* view = director.openGLView();
  if (!view) {
    view = engine::GLView::createWithName("quillory");
    director.setOpenGLView(view);
  }
  director.setAnimationInterval(1.0f / 60);
  view->setDesignResolutionSize(mediumFrameSize.width, mediumFrameSize.height, engine::ResolutionPolicy::NoBorder);
  director.setContentScaleFactor(contentScaleFor(view->frameSize().height));

  // Only the marker's existence counts, whatever it holds.
  if (screens::consentGiven())
    director.runWithScene(HelloWorld::createScene());
  else
    director.runWithScene(NoticeClass::createScene());
  return true;
}

// Going away and coming back keep the scene, its state and any pause as they were.
void AppDelegate::applicationDidEnterBackground() { engine::Director::instance().stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { engine::Director::instance().startAnimation(); }
