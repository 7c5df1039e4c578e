// A restless learner taps at random through every screen, level after level, while every frame
// is checked: at most one question in play, lifetime counters that only grow, no negative word
// index, nothing of a replaced scene running, and no engine object left behind once the main
// menu is back. Seeded: a failure prints the seed that replays it.
//
//   QUILLORY_SOAK_MINUTES  simulated minutes per level (default 5)
//   QUILLORY_SOAK_SEED     the seed of the first level (default fixed)

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Runtime.h"
#include "engine/director/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "game/QuilloryT.h"
#include "host/headless/HeadlessHost.h"
#include "scenes/CVostrelAbout.h"
#include "scenes/HelloWorld.h"
#include "scenes/LevelSelect.h"
#include "scenes/NoticeClass.h"
#include "scenes/SelectionGlobals.h"

using headless::HeadlessHost;

namespace {

using engine::Director;
using engine::Node;
using engine::RefPtr;
using engine::Vec2;

// An unset or empty variable gives the fallback; otherwise strtol reads the leading number, so
// "10m" is 10 and text without one is 0.
long environmentNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

struct Tappable {
  std::string text;
  Vec2 centre;
};

Vec2 worldCentre(const Node& node) {
  const engine::Size size = node.contentSize();
  return node.nodeToWorldTransform().apply(Vec2{size.width / 2, size.height / 2});
}

// Every menu item of the running scene, and the chapter numbers of the grid.
void collectTappables(const Node& node, std::vector<Tappable>& out) {
  if (auto* item = dynamic_cast<const engine::MenuItemLabel*>(&node)) {
    out.push_back({item->label()->string(), worldCentre(*item)});
    return;
  }
  if (auto* label = dynamic_cast<const engine::Label*>(&node);
      label && dynamic_cast<const LevelSelect*>(node.parent()) && !label->name().empty())
    out.push_back({label->name(), worldCentre(*label)});
  for (const RefPtr<Node>& child : node.children()) collectTappables(*child, out);
}

// Looks at the scene itself, then at its direct children and no deeper. Null when neither matches
// or nothing runs.
template <class T>
T* runningAs() {
  engine::Scene* scene = Director::instance().runningScene();
  if (!scene) return nullptr;
  if (auto* self = dynamic_cast<T*>(scene)) return self;
  for (const RefPtr<Node>& child : scene->children())
    if (auto* found = dynamic_cast<T*>(child.get())) return found;
  return nullptr;
}

// Climbs to the root and compares that, so a node detached from its tree is its own root and
// counts as outside.
bool inRunningScene(const Node* node) {
  while (node->parent()) node = node->parent();
  return node == Director::instance().runningScene();
}

// tap() compares these whole with a menu item's text, so a label that differs by one blank is not
// tapped. The position in the list is the test's parameter.
const char* const kLevelItems[] = {
    "少儿入门级英语词汇", "小学一年级英语词汇", "小学二年级英语词汇", "小学三年级英语词汇", "小学四年级英语词汇",
    "小学五年级英语词汇", "小学六年级英语词汇", "初中一年级英语词汇", "初中二年级英语词汇", "初中三年级英语词汇",
    "高中英语词汇汇总",   "大学英语词汇汇总",   "四六级英语词汇",     "研究生英语词汇"};

// All choices draw from the one generator, so the seed fixes their sequence; an added, dropped or
// reordered draw changes everything after it.
class RestlessLearner {
 public:
  RestlessLearner(headless::HeadlessHost& host, std::string level, unsigned seed)
      : m_host(host), m_level(std::move(level)), m_random(seed) {}

  void playOneFrame() {
    if (chance(0.2)) tapSomething();
    m_host.stepFrames(1);
    check();
  }

 private:
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
  template <class List>
  const auto& pick(const List& list) {
    return list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(m_random)];
  }

  // Takes the first match in tree order; without a match nothing is tapped and the frame goes on.
  // It needs a running scene, which the callers have established through runningAs().
  void tap(const std::string& text) {
    std::vector<Tappable> all;
    collectTappables(*Director::instance().runningScene(), all);
    for (const Tappable& t : all)
      if (t.text == text) {
        m_host.tap(t.centre);
        return;
      }
  }

  void tapSomething() {
    if (runningAs<NoticeClass>()) return tap(chance(0.05) ? "不同意协议" : "同意协议");
    if (runningAs<HelloWorld>()) {
      if (chance(0.08)) return tap("       关  于...");
      if (chance(0.01)) return tap("       退   出");
      return tap(chance(0.9) ? m_level : std::string(pick(kLevelItems)));
    }
    if (runningAs<CVostrelAbout>()) return tap(" 返   回");
    if (runningAs<LevelSelect>()) {
      std::vector<Tappable> all;
      collectTappables(*Director::instance().runningScene(), all);
      if (all.empty() || chance(0.1)) return m_host.tap({500, 300});
      return m_host.tap(pick(all).centre);
    }
    if (QuilloryT* game = runningAs<QuilloryT>()) {
      // One roll serves the whole chain. Without a panel, 45% goes to the hidden letter, 30% to a
      // random one, 7% to hint, 5% to pause, 10% to start and 3% to back; with a panel, its two
      // buttons take the first 30% and the hidden letter keeps 15%.
      const double roll = std::uniform_real_distribution<double>(0, 1)(m_random);
      if (game->getChildByTag(QuilloryT::kPanelTag) && roll < 0.3)
        return tap(chance(0.5) ? "再来学习一次" : "进入下一关");
      // A hidden 'c' is tapped as "C". An empty or non-lowercase one falls through to the random
      // letter, as a roll under 0.45 is also under 0.75.
      if (roll < 0.45 && !game->hiddenLetter.empty()) {
        const char letter = game->hiddenLetter[0];
        if (letter >= 'a' && letter <= 'z') return tap(std::string(1, static_cast<char>(letter - 'a' + 'A')));
      }
      if (roll < 0.75) return tap(std::string(1, static_cast<char>('A' + m_random() % 26)));
      if (roll < 0.82) return tap("hint");
      if (roll < 0.87) return tap("pause");
      if (roll < 0.97) return tap("start");
      return tap("back");
    }
  }

  // A failed ASSERT leaves check() alone, not the test; the frame loop stops on it through
  // HasFatalFailure().
  void check() {
    Director& director = Director::instance();
    for (Node* node : director.actionManager().targets())
      ASSERT_TRUE(!node->isRunning() || inRunningScene(node)) << "an action of a replaced scene is still live";
    for (Node* node : director.scheduler().targets())
      ASSERT_TRUE(!node->isRunning() || inRunningScene(node)) << "a schedule of a replaced scene is still live";
    ASSERT_GE(wordIndex, 0);

    if (QuilloryT* game = runningAs<QuilloryT>()) {
      ASSERT_LE(game->questionLabels->count(), 1u);
      // The last readings live in the learner and start at INT_MIN, so the first comparison passes
      // and a later game may not begin below where an earlier one stopped.
      const int counters[4] = {game->totalCount, game->tipCount, game->correctCount, game->answerCount};
      for (int i = 0; i < 4; ++i) {
        ASSERT_GE(counters[i], m_counters[i]) << "lifetime counter " << i << " went down";
        m_counters[i] = counters[i];
      }
    }

    HelloWorld* menu = runningAs<HelloWorld>();
    // Runs once per arrival at the menu. The first arrival's object count becomes the baseline,
    // and later ones must equal it exactly, so fewer objects fail too.
    if (menu && menu != m_lastMenu) {
      m_lastMenu = menu;
      m_host.stepFrames(1);  // the scene that was left is let go at the end of a frame
      if (!m_menuObjects) m_menuObjects = engine::Ref::liveCount();
      ASSERT_EQ(engine::Ref::liveCount(), *m_menuObjects) << "engine objects left behind";
    }
    // Forgets the pointer once the menu is gone, so a new menu at the same address still counts as
    // an arrival.
    if (!menu) m_lastMenu = nullptr;
  }

  headless::HeadlessHost& m_host;
  std::string m_level;
  std::mt19937 m_random;
  int m_counters[4] = {INT_MIN, INT_MIN, INT_MIN, INT_MIN};
  HelloWorld* m_lastMenu = nullptr;
  std::optional<std::size_t> m_menuObjects;
};

class SoakTest : public ::testing::TestWithParam<int> {};

TEST_P(SoakTest, RandomPlayKeepsEveryRule) {
  const int level = GetParam();
  // With the variable at 100, level 3 plays seed 103 and the trace prints 100, the value to set
  // for a replay.
  const unsigned seed = static_cast<unsigned>(environmentNumber("QUILLORY_SOAK_SEED", 20261226) + level);
  const long minutes = environmentNumber("QUILLORY_SOAK_MINUTES", 5);
  SCOPED_TRACE(testing::Message() << "replay with QUILLORY_SOAK_SEED=" << seed - level);

  headless::HeadlessHost host;
  // Time follows the frame counter, one second per 60 frames, so a replay does not depend on the
  // wall clock: frame 150 gives the base plus 2.
  engine::runtime::setTimeSource(
      [&] { return static_cast<std::time_t>(1'800'000'000 + Director::instance().frames().frame / 60); });
  ASSERT_TRUE(host.start());
  RestlessLearner learner(host, kLevelItems[level], seed);
  const long frames = minutes * 60 * 60;
  for (long frame = 0; frame < frames; ++frame) {
    learner.playOneFrame();
    if (HasFatalFailure()) FAIL() << "at frame " << frame;
  }
}

// Range leaves out its end, so the parameters are 0 to 13, the indexes of kLevelItems; the two
// must change together.
INSTANTIATE_TEST_SUITE_P(EveryLevel, SoakTest, ::testing::Range(0, 14));

}  // namespace
