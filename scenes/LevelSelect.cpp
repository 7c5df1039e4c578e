#include "scenes/LevelSelect.h"

#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/Label.h"
#include "game/QuilloryT.h"
#include "scenes/ScreenParts.h"
#include "scenes/SelectionGlobals.h"

namespace {
constexpr int kMaxChapters = 55;
constexpr int kColumns = 9;
}  // namespace

engine::Scene* LevelSelect::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (scene) scene->addChild(create(), 0);
  return scene;
}

LevelSelect* LevelSelect::create() { return engine::makeNode<LevelSelect>(); }

LevelSelect::~LevelSelect() = default;

bool LevelSelect::init() {
  if (!engine::Layer::init()) return false;
  chapterLabels = engine::Array::create();
  // The main menu never offers more; anything else leaves the screen empty.
  if (iLevelSum >= 1 && iLevelSum <= kMaxChapters) SortLevelLabel(iLevelSum);
  setTouchEnabled(true);
  return true;
}

void LevelSelect::SortLevelLabel(int count) {
  const engine::Director& director = engine::Director::instance();
  const engine::Size visible = director.visibleSize();
  const float W = visible.width;
  const float H = visible.height;

  // Only the background follows the visible origin; the numbers and the title are placed in
  // the layer's own coordinates.
  addChild(screens::makeBackground(visible, director.visibleOrigin()), 0);

  const std::string fontName = "Arial";
  const float fontSize = static_cast<float>(static_cast<int>(W / 25));

  // The steps come from the size of one digit: a "0" that is measured and never shown.
  engine::Label* probe = engine::Label::createWithFontName("0", fontName, fontSize);
  if (!probe) return;
  const engine::Size digit = probe->contentSize();
  const int colStep = static_cast<int>(digit.width) + static_cast<int>(W / 15);
  const int rowStep = static_cast<int>(W / 30) + static_cast<int>(digit.height);
  // Worked out for nine columns, so that the fifth stands in the middle.
  const int xStart = static_cast<int>((W - 8 * colStep) * 0.5f);
  const int yTop = static_cast<int>(H * 0.8);

  chapterLabels->clear();
  for (int i = 1; i <= count; ++i) {
    const int row = (i - 1) / kColumns;
    const int column = (i - 1) % kColumns;
    const std::string number = std::to_string(i);
    engine::Label* label = engine::Label::createWithFontName(number, fontName, fontSize);
    if (!label) continue;
    label->setPosition(static_cast<float>(xStart + column * colStep), static_cast<float>(yTop - row * rowStep));
    label->setName(number);
    chapterLabels->append(label);
    addChild(label, 0);
  }

  addChild(screens::makeCentredText("选择词汇章节", fontName, fontSize, {0.5f * W, static_cast<float>(0.99 * H)}));
}

void LevelSelect::onTouchesBegan(const std::vector<engine::Touch*>&, engine::TouchEvent*) {}

void LevelSelect::onTouchesMoved(const std::vector<engine::Touch*>&, engine::TouchEvent*) {
  engine::debugLog("LevelSelect::onTouchesMoved");
}

void LevelSelect::onTouchesCancelled(const std::vector<engine::Touch*>&, engine::TouchEvent*) {
  engine::debugLog("LevelSelect::onTouchesCancelled");
}

// Where the touch ends counts, however it got there; of several touches on numbers the last
// one wins. A touch on no number changes nothing.
void LevelSelect::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::TouchEvent*) {
  bool chosen = false;
  for (const engine::Touch* touch : touches) {
    const engine::Vec2 point = convertToNodeSpace(touch->location());
    for (std::size_t i = 0; i < chapterLabels->count(); ++i) {
      const engine::Label* label = chapterLabels->atAs<engine::Label>(i);
      if (label->boundingBox().containsPoint(point)) {
        iLevel = std::atoi(label->name().c_str());
        wordIndex = 0;
        chosen = true;
        break;
      }
    }
  }
  if (chosen) engine::Director::instance().replaceScene(QuilloryT::createScene());
}
