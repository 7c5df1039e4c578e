// Creating and destroying a game scene, which builds and frees every bank, against a baseline
// that allocates and copies the banks' texts into plain strings (the "ratio" counter is the
// scene's time over the baseline's); and one frame of the hit test with a question falling and
// three letters in flight.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AgainstCopiedTexts.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "game/QuilloryT.h"
#include "host/headless/HeadlessHost.h"
#include "scenes/SelectionGlobals.h"

using headless::HeadlessHost;

namespace {

void openChildrensChapter(headless::HeadlessHost& host) {
  host.openView();
  host.setImage("xiaohonghua2.png", {40, 40});
  iGrade = 1;
  iLevel = 1;
  wordIndex = 0;
  strGrde = "Children";
}

void BM_GameSceneAgainstCopiedTexts(benchmark::State& state) {
  headless::HeadlessHost host;
  openChildrensChapter(host);
  engine::RefPtr<QuilloryT> game(QuilloryT::create());
  const std::vector<const char*> texts = benchsupport::storedTexts(
      game->childWords, game->primaryOneWords, game->primaryTwoWords, game->primaryThreeWords, game->primaryFourWords,
      game->primaryFiveWords, game->primarySixWords, game->middleOneWords, game->middleTwoWords, game->middleThreeWords,
      game->collegeThreeWords, game->graduateWords);
  benchsupport::timeAgainstCopiedTexts(state, texts, [] {
    engine::RefPtr<engine::Scene> scene(QuilloryT::createScene());
    engine::ReleasePool::drain();
    benchmark::DoNotOptimize(scene.get());
  });
}
BENCHMARK(BM_GameSceneAgainstCopiedTexts)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The letters wait at their start below the question, so every frame tests all three pairs.
void BM_HitTestFrame(benchmark::State& state) {
  headless::HeadlessHost host;
  openChildrensChapter(host);
  engine::Director::instance().runWithScene(QuilloryT::createScene());
  auto* game = static_cast<QuilloryT*>(engine::Director::instance().runningScene()->children().front().get());
  engine::Director::instance().pause();
  for (const char* letter : {"q", "w", "e"}) game->GenerateAnswerChar(letter);
  for (auto _ : state) game->update(1.0f / 60);
  state.counters["letters"] = static_cast<double>(game->letterLabels->count());
}
BENCHMARK(BM_HitTestFrame);

}  // namespace
