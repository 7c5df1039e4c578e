/*
 * Builds the About screen on one background layer and leads back to the main menu. The engine
 * creates the scene through init, which places the text, picture and button in the background's
 * coordinates, so they move with the visible origin. The button replaces this scene with a new
 * HelloWorld, so no menu is kept waiting underneath.
 */
#include "scenes/CVostrelAbout.h"

#include "engine/director/Director.h"
#include "engine/motion/Actions.h"
#include "engine/nodes/Sprite.h"
#include "scenes/FeatureText.h"
#include "scenes/HelloWorld.h"
#include "scenes/ScreenParts.h"

CVostrelAbout* CVostrelAbout::createScene() { return engine::makeNode<CVostrelAbout>(); }

bool CVostrelAbout::init() {
  if (!engine::Scene::init()) return false;
  const engine::Director& director = engine::Director::instance();
  const engine::Size visible = director.visibleSize();
  const float W = visible.width;
  const float H = visible.height;

  engine::LayerColor* background = screens::makeBackground(visible, director.visibleOrigin());
  if (!background) return false;
  addChild(background, 0);

  // The last pair is the wrapping box, here 0.7 W by 0.5 H. On 1024 x 768 it spans y from 345.6 to
  // 729.6, and the text starts at its top.
  background->addChild(
      screens::makeCentredText(screens::kFeatureText, "Arial", 16, {0.5f * W, static_cast<float>(0.7 * H)},
                               {static_cast<float>(0.7 * W), 0.5f * H}),
      0);

  // Without its picture the screen is still complete.
  if (engine::Sprite* picture = engine::Sprite::create("vostrel.png")) {
    picture->setPosition(0.5f * W, static_cast<float>(0.3 * H));
    picture->runAction(engine::ScaleTo::create(0.5, 2.0f));
    background->addChild(picture, 0);
  }

  background->addChild(
      screens::makeTextButton(" 返   回", "Arial", 16, [this](engine::Ref* sender) { menuCallMainback(sender); },
                              {static_cast<float>(0.8 * W), static_cast<float>(0.1 * H)}),
      0);
  return true;
}

void CVostrelAbout::menuCallMainback(engine::Ref*) {
  engine::Director::instance().replaceScene(HelloWorld::createScene());
}
