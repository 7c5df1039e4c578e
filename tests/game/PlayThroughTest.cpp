#include "engine/files/FileUtils.h"
#include "scenes/LevelSelect.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

class PlayThroughTest : public GameTest {
 protected:
  // Taps a chapter number of the running chapter grid.
  void tapChapter(const std::string& number) {
    Node* grid = Director::instance().runningScene()->children().front().get();
    for (const auto& child : grid->children())
      if (child->name() == number)
        return host.tap(
            child->nodeToWorldTransform().apply(Vec2{child->contentSize().width / 2, child->contentSize().height / 2}));
    FAIL() << "no chapter " << number;
  }
  // Answers with the key that the hidden letter names, then waits for the flower to land.
  void answerAndWaitForTheFlower() {
    // Read before the answer, since correctCount rises only at the landing, while answerRight
    // returns at the hit.
    const int rewarded = game()->correctCount;
    ASSERT_TRUE(answerRight());
    ASSERT_TRUE(stepUntil([&] { return game()->correctCount == rewarded + 1; }, 2));
  }
};

TEST_F(PlayThroughTest, TheChildrensFirstChapterFromTheGridToBack) {
  iGrade = 1;
  iLevelSum = 8;
  strGrde = "Children";
  Director::instance().runWithScene(LevelSelect::createScene());
  tapChapter("1");
  EXPECT_EQ(iLevel, 1);
  QuilloryT* game = this->game();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->totalCount, 1);

  for (int word = 0; word < 29; ++word) {
    SCOPED_TRACE(word);
    answerAndWaitForTheFlower();
  }
  ASSERT_TRUE(answerRight());  // the last word: its flower is still in flight under the panel
  ASSERT_EQ(panels().size(), 1u);
  EXPECT_TRUE(Director::instance().isPaused());
  EXPECT_EQ(panelTexts(panels()[0]),
            (std::vector<std::string>{"Current tip count:0", "Current correct count:29", "Current answer count:30",
                                      "你很棒！继续加油！", "[再来学习一次]", "[进入下一关]"}));
  EXPECT_EQ(text(QuilloryT::kTitleTag), "Children vocabulary 1 Chapter  31 word");
  EXPECT_EQ(text(205), "Current remain  count:1");
  EXPECT_EQ(wordIndex, 32);

  press("进入下一关");
  EXPECT_EQ(iLevel, 2);
  // The pause held the thirtieth flower in flight, so it lands in the new chapter: curCorrectCount
  // becomes 1 there, while the lifetime count goes from 29 to 30.
  ASSERT_TRUE(stepUntil([&] { return game->curCorrectCount == 1; }, 2));  // the last flower lands
  EXPECT_EQ(game->correctCount, 30);

  answerAndWaitForTheFlower();
  EXPECT_EQ(game->curCorrectCount, 2);
  press("back");

  const engine::ValueMap saved = engine::FileUtils::readValueMap(host.writableDirectory() + "IniQuillory.plist");
  EXPECT_EQ(saved, (engine::ValueMap{{"strTotal", engine::Value(33)},
                                     {"strvTip", engine::Value(0)},
                                     {"strScore", engine::Value(31)},
                                     {"strSendChar", engine::Value(31)}}));

  // The new game reads 33 from the file and its first question adds one.
  Director::instance().runWithScene(QuilloryT::createScene());
  EXPECT_EQ(this->game()->totalCount, 34);
}

// Slot 24 of the high-school chapter 6 is empty and slot 25 holds a word: the chapter ends at
// the empty slot, and the panel rates it against the bank's 201 words, not the 24 shown.
TEST_F(PlayThroughTest, AnEmptySlotInsideAChapterEndsItThere) {
  QuilloryT* game = open(11, 6);
  const ClassDateStruct* chapter = game->collegeThreeWords.wordTable[6];
  ASSERT_TRUE(chapter[24].word.empty());
  ASSERT_FALSE(chapter[25].word.empty());

  for (int word = 0; word < 23; ++word) {
    SCOPED_TRACE(word);
    answerAndWaitForTheFlower();
  }
  ASSERT_TRUE(answerRight());  // word 23: its flower is still in flight under the panel
  ASSERT_EQ(panels().size(), 1u);
  EXPECT_TRUE(Director::instance().isPaused());
  EXPECT_EQ(wordIndex, 26);
  EXPECT_EQ(text(QuilloryT::kMeaningTag), chapter[23].meaning);
  EXPECT_EQ(panelTexts(panels()[0]),
            (std::vector<std::string>{"Current tip count:0", "Current correct count:23", "Current answer count:24",
                                      "继续努力啊！", "[再来学习一次]", "[进入下一关]"}));
}

// The first grade of primary school has 13 chapters of 11 words.
TEST_F(PlayThroughTest, NextOnTheSecondToLastChapterLeadsToAPanelWithoutNext) {
  open(2, 12, 11);  // at the end of chapter 12
  ASSERT_EQ(panels().size(), 1u);
  press("进入下一关");
  EXPECT_EQ(iLevel, 13);
  EXPECT_EQ(text(QuilloryT::kMeaningTag), "ice_?_冰淇淋");

  for (int word = 0; word < 10; ++word) {
    SCOPED_TRACE(word);
    answerAndWaitForTheFlower();
  }
  ASSERT_TRUE(answerRight());
  ASSERT_EQ(panels().size(), 1u);
  EXPECT_EQ(panelTexts(panels()[0]),
            (std::vector<std::string>{"Current tip count:0", "Current correct count:10", "Current answer count:11",
                                      "你很棒！继续加油！", "[再来学习一次]"}));
  EXPECT_EQ(iLevel, 13);
}

}  // namespace
}  // namespace gametest
