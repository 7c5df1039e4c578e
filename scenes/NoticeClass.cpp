#include "scenes/NoticeClass.h"

#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "scenes/ConsentMarker.h"
#include "scenes/HelloWorld.h"
#include "scenes/ScreenParts.h"
#include "scenes/TermsText.h"

namespace {

constexpr int kTermsTag = 100;

// A layer of the screen's colour placed by its centre.
engine::LayerColor* makePanel(engine::Size size, engine::Vec2 centre) {
  engine::LayerColor* panel = engine::LayerColor::create({90, 100, 255, 255}, size.width, size.height);
  if (panel) {
    panel->setPositionedByAnchor(true);
    panel->setPosition(centre);
  }
  return panel;
}

engine::Menu* makeFontButton(const char* text, engine::MenuCallback callback, engine::Vec2 centre) {
  engine::Menu* menu = engine::Menu::create(engine::MenuItemFont::create(text, std::move(callback)));
  if (menu) menu->setPosition(centre);
  return menu;
}

}  // namespace

NoticeClass* NoticeClass::createScene() { return engine::makeNode<NoticeClass>(); }

// Laid out on the whole design area, not the visible part of it.
bool NoticeClass::init() {
  if (!engine::Scene::init()) return false;
  const engine::Size window = engine::Director::instance().winSize();
  const float W = window.width;
  const float H = window.height;
  const float bandHeight = static_cast<float>(0.2 * H);

  addChild(makePanel(window, {0.5f * W, 0.5f * H}), 0);
  addChild(makePanel({W, bandHeight}, {0.5f * W, static_cast<float>(0.9 * H)}), 2);

  addChild(screens::makeCentredText("使用条款和隐私政策:", "Arial", 22, {0.5f * W, static_cast<float>(0.95 * H)}), 3);

  engine::LayerColor* bottomBand = makePanel({W, bandHeight}, {0.5f * W, static_cast<float>(0.2 * H)});
  if (!bottomBand) return false;
  addChild(bottomBand, 2);

  // A child of the band, so it is drawn with it and under the buttons; it stays where it is.
  bottomBand->addChild(
      screens::makeCentredText(screens::kTermsText, "Arial", 15, {0.5f * W, static_cast<float>(0.3 * H)}, {800, 600}),
      0, kTermsTag);

  const float buttonY = static_cast<float>(0.15 * H) + 38;
  addChild(makeFontButton("不同意协议", [this](engine::Ref* sender) { menuOpposeCallback(sender); },
                          {static_cast<float>(0.3 * W), buttonY}),
           2);
  addChild(makeFontButton("同意协议", [this](engine::Ref* sender) { menuAgreeCallback(sender); },
                          {static_cast<float>(0.7 * W), buttonY}),
           2);
  return true;
}

void NoticeClass::menuOpposeCallback(engine::Ref*) { engine::Director::instance().end(); }

// A failed write goes unnoticed: the menu opens all the same and the next start asks again.
void NoticeClass::menuAgreeCallback(engine::Ref*) {
  const engine::ValueMap marker{{"privacy", engine::Value("1")}};
  engine::FileUtils::writeValueMap(marker, screens::consentMarkerPath());
  engine::Director::instance().replaceScene(HelloWorld::createScene());
}
