#include "game/QuilloryT.h"

#include <memory>
#include <new>

#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "game/GameLook.h"
#include "scenes/ScreenParts.h"

engine::Scene* QuilloryT::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (scene) {
    if (QuilloryT* game = create()) scene->addChild(game, 0);
  }
  return scene;
}

// The game, holding every bank, is one large block: without storage for it there is simply no
// game. `QuilloryT()` zero-fills the block before constructing in it. Running out while the
// banks are built still passes the failure on.
QuilloryT* QuilloryT::create() { return engine::initNode(std::unique_ptr<QuilloryT>(new (std::nothrow) QuilloryT())); }

// The arrays go first, so that the labels they still hold are let go before the banks.
QuilloryT::~QuilloryT() {
  questionLabels.reset();
  letterLabels.reset();
}

bool QuilloryT::init() {
  if (!engine::Layer::init()) return false;
  remainCount = curTipCount = curCorrectCount = curAnswerCount = 0;
  ReadIniNumber();
  curChapterCount = curWordsPerChapter = 0;

  const engine::Director& director = engine::Director::instance();
  const engine::Size window = director.winSize();
  // The window's size, placed at the visible origin.
  addChild(screens::makeBackground(window, director.visibleOrigin()), 0);

  letterLabels = engine::Array::create();
  questionLabels = engine::Array::create();
  scheduleUpdate();

  // The counter label starts without a number; the first flower that arrives gives it one.
  const engine::Vec2 counterPosition{0.3f * window.width, 0.65f * window.height};
  engine::Label* counter =
      screens::makeCentredText("flower:", game::look::kCounterFont, game::look::kCounterFontSize, counterPosition);
  addChild(counter, 1, kCounterLabelTag);
  if (engine::Sprite* icon = engine::Sprite::create(game::look::kFlowerImage)) {
    icon->setPosition(counter->contentSize().width + counterPosition.x + 12, counterPosition.y);
    addChild(icon, 1, kCounterIconTag);
  }

  if (questionLabels->empty()) GenerateQutionLabel();
  CharSort();
  return true;
}
