#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/nodes/Scene.h"

// The main menu: fourteen levels, About and Exit, under a title. Each arrival at the home
// screen builds a new one, which starts the background music.
class HelloWorld : public engine::Scene {
 public:
  // Null when the scene cannot be built.
  static HelloWorld* createScene();
  ~HelloWorld() override;
  bool init() override;

  // The level items: each records its level and opens the chapter grid.
  void ChildWordCallback(engine::Ref* sender);
  void PrimaryWordCallbackOne(engine::Ref* sender);
  void PrimaryWordCallbackTwo(engine::Ref* sender);
  void PrimaryWordCallbackThree(engine::Ref* sender);
  void PrimaryWordCallbackFour(engine::Ref* sender);
  void PrimaryWordCallbackFive(engine::Ref* sender);
  void PrimaryWordCallbackSix(engine::Ref* sender);
  void MiddleWordCallbackOne(engine::Ref* sender);
  void MiddleWordCallbackTwo(engine::Ref* sender);
  void MiddleWordCallbackThree(engine::Ref* sender);
  void HightWordCallbackThree(engine::Ref* sender);
  void CollegeWordCallbackTwo(engine::Ref* sender);
  void CollegeWordCallbackThree(engine::Ref* sender);
  void GraduateWordCallback(engine::Ref* sender);

  void menuAboutCallback(engine::Ref* sender);
  void menuCloseCallback(engine::Ref* sender);

 private:
  void chooseLevel(int chapterCount, int bankType, const char* caption);

  int itemFontSize = 0;
  std::string itemFontName;
};
