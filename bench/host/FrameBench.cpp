// One frame of a busy screen drawn by the desktop host offscreen: forty labels of mixed
// Chinese, phonetic and Latin text and a few moving sprites over a coloured ground.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/director/Director.h"
#include "engine/motion/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "host/desktop/DesktopHost.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct BusyScreen {
  explicit BusyScreen(bool changingTexts) {
    engine::Director& director = engine::Director::instance();
    director.setOpenGLView(engine::GLView::createWithName("bench"));
    director.openGLView()->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::NoBorder);
    director.setContentScaleFactor(1024.0f / 480);
    auto* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({32, 78, 139, 255}, 1024, 768));
    for (int i = 0; i < 40; ++i) {
      auto* label = engine::Label::createWithSystemFont("color ['kʌlə] 颜色 " + std::to_string(i), "Arial", 20);
      label->setPosition(128 + 256 * (i % 4), 40 + 70 * (i / 4));
      scene->addChild(label);
      if (changingTexts && i % 4 == 0)
        label->schedule([label, n = 0](float) mutable { label->setString("第 " + std::to_string(++n) + " 题"); }, 0);
    }
    for (int i = 0; i < 6; ++i) {
      auto* flower = engine::Sprite::create("xiaohonghua2.png");
      flower->setPosition(100 + 150 * i, 700);
      flower->runAction(engine::MoveTo::create(60, {100.0f + 150 * i, 0}));
      flower->runAction(engine::RotateBy::create(60, 3600));
      scene->addChild(flower);
    }
    director.runWithScene(scene);
    director.mainLoop(kFrame);
  }
};

desktop::HostOptions offscreen() {
  desktop::HostOptions options;
  options.offscreen = true;
  return options;
}

void drawFrames(benchmark::State& state, bool changingTexts) {
  desktop::DesktopHost host(offscreen(), desktop::AssetLocator(QUILLORY_BENCH_ASSETS));
  host.openWindow();
  BusyScreen screen(changingTexts);
  for (auto _ : state) engine::Director::instance().mainLoop(kFrame);
}

// Labels drawn from their kept textures, sprites moving and turning.
void BM_BusyFrame(benchmark::State& state) { drawFrames(state, false); }
// A tenth of the labels get a new text every frame and are rendered afresh.
void BM_BusyFrameWithChangingTexts(benchmark::State& state) { drawFrames(state, true); }

BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyFrameWithChangingTexts)->Unit(benchmark::kMillisecond);

}  // namespace
