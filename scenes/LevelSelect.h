#pragma once

#include <vector>

#include "engine/base/Array.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"

// The chapter grid: the numbers 1 to iLevelSum in rows of nine under a title. A touch that ends
// on a number chooses that chapter.
class LevelSelect : public engine::Layer {
 public:
  // A new scene holding a new grid.
  static engine::Scene* createScene();
  // Null when the layer cannot be built.
  static LevelSelect* create();
  ~LevelSelect() override;
  bool init() override;

  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::TouchEvent* event) override;
  void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::TouchEvent* event) override;
  void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::TouchEvent* event) override;
  void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::TouchEvent* event) override;

  // Builds the background, the chapter labels 1 to count and the title.
  void SortLevelLabel(int count);

 private:
  // Opens the spelling game on chapter iLevel, from word wordIndex.

  // The chapter labels in the order 1 to count; each is named by its number.
  engine::RefPtr<engine::Array> chapterLabels;
};
