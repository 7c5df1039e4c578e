/*
 * Pins how a record behaves when it is created and moved: empty texts at first, no copies, moves
 * that hand over the text storage and leave the source texts empty but its code in place. The
 * tests start from filled, which gives both texts a length that makes taking over and copying
 * distinguishable.
 */
#include "words/ClassDateStruct.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// Checked while compiling: a record cannot be copied, and its moves promise not to throw.
static_assert(!std::is_copy_constructible_v<ClassDateStruct>);
static_assert(!std::is_copy_assignable_v<ClassDateStruct>);
static_assert(std::is_nothrow_move_constructible_v<ClassDateStruct>);
static_assert(std::is_nothrow_move_assignable_v<ClassDateStruct>);

// Long enough to live on the heap, so a move that copied instead would show.
const std::string longWord = "encyclopedia-encyclopedia";
const std::string longMeaning = "[en,saikləu'pi:diə]百科全书；百科全书式的";

ClassDateStruct filled(std::int32_t code) {
  ClassDateStruct record;
  record.code = code;
  record.word = longWord;
  record.meaning = longMeaning;
  return record;
}

TEST(ClassDateStruct, DefaultRecordHasEmptyTexts) {
  const ClassDateStruct record;
  EXPECT_TRUE(record.word.empty());
  EXPECT_TRUE(record.meaning.empty());
}

TEST(ClassDateStruct, MoveAssignmentTakesEverythingAndEmptiesTheSourceTexts) {
  ClassDateStruct source = filled(30);
  // Noted before the move. If the target later holds this same address, the characters were handed
  // over; a copy would sit elsewhere.
  const char* const storage = source.word.data();
  ClassDateStruct target = filled(-99);
  // Gives the target a text of its own, so the assignment has something to replace.
  target.word = "old";

  target = std::move(source);

  EXPECT_EQ(target.code, 30);
  EXPECT_EQ(target.word, longWord);
  EXPECT_EQ(target.meaning, longMeaning);
  EXPECT_EQ(target.word.data(), storage) << "the text was copied, not taken over";
  // The number is copied, so the source keeps it while its texts become empty.
  EXPECT_EQ(source.code, 30);
  EXPECT_TRUE(source.word.empty());
  EXPECT_TRUE(source.meaning.empty());
}

TEST(ClassDateStruct, MoveConstructionEmptiesTheSourceTexts) {
  ClassDateStruct source = filled(11);
  const ClassDateStruct target(std::move(source));
  EXPECT_EQ(target.code, 11);
  EXPECT_EQ(target.word, longWord);
  EXPECT_EQ(target.meaning, longMeaning);
  EXPECT_EQ(source.code, 11);
  EXPECT_TRUE(source.word.empty());
  EXPECT_TRUE(source.meaning.empty());
}

TEST(ClassDateStruct, SelfMoveAssignmentKeepsTheRecord) {
  ClassDateStruct record = filled(7);
  // Both sides name one object. An assignment that cleared its source without noticing this would
  // wipe the record.
  ClassDateStruct& alias = record;
  record = std::move(alias);
  EXPECT_EQ(record.code, 7);
  EXPECT_EQ(record.word, longWord);
  EXPECT_EQ(record.meaning, longMeaning);
}

}  // namespace
