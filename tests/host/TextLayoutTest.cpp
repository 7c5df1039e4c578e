// Fonts and text layout with the system's real fonts: which file a name resolves to, which
// face draws each character, how lines wrap, and sizes in design units.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "host/desktop/FontLibrary.h"
#include "host/desktop/TextLayout.h"
#include "tests/host/OffscreenHost.h"

using engine::TextStyle;

namespace {

// Each member is built from the one before it, assets, then fonts, then layouter, so their order
// of declaration must stay.
class TextLayoutTest : public ::testing::Test {
 protected:
  explicit TextLayoutTest(desktop::AssetLocator locator = desktop::AssetLocator(hosttest::sourceAssets()))
      : assets(std::move(locator)) {}

  // Returns each laid-out line as one string. A line is split into runs where the face changes, as
  // between Latin and Chinese, so the runs are joined before comparing.
  std::vector<std::string> lines(const std::string& text, float wrap, float size = 20, const char* font = "Arial") {
    std::vector<std::string> out;
    for (const desktop::TextLine& line : layouter.layout({font, size}, text, wrap).lines) {
      std::string joined;
      for (const desktop::TextRun& run : line.runs) joined += run.text;
      out.push_back(joined);
    }
    return out;
  }

  // A wrap of 0 means no wrapping, so this is the width of the whole text on one line.
  float width(const std::string& text, float size = 20) {
    return layouter.layout({"Arial", size}, text, 0).size().width;
  }

  desktop::AssetLocator assets;
  desktop::FontLibrary fonts{assets};
  desktop::TextLayouter layouter{fonts};
};

struct WrapCase {
  const char* name;
  std::string text;
  std::string fittingLine;  // the wrap width is this line's width and a little more
  std::vector<std::string> expected;
};

// The box is measured from a sample line, so the cases do not depend on a font's exact widths.
// With room for "一二三", seven characters break as 3, 3 and 1. With room for "一二", the comma would
// open the second line, so 二 moves down with it and the first line is left with 一 alone.
TEST_F(TextLayoutTest, TextBoxesWrapBetweenWordsBetweenChineseCharactersAndInsideOverlongWords) {
  const std::vector<WrapCase> cases = {
      {"between Latin words", "alpha beta gamma", "alpha beta", {"alpha beta", "gamma"}},
      {"between any two Chinese characters", "一二三四五六七", "一二三", {"一二三", "四五六", "七"}},
      {"Chinese after Latin", "word 中文字", "word 中", {"word 中", "文字"}},
      {"inside a word wider than the box", "abcdefghij", "abcde", {"abcde", "fghij"}},
      {"a closing mark stays on its line", "一二，三四", "一二", {"一", "二，", "三四"}},
      {"blanks at a break are dropped", "alpha    beta", "alpha", {"alpha", "beta"}},
      {"a line feed ends a line", "ab\ncd", "abcdef", {"ab", "cd"}},
      {"a text that fits stays whole", "word 中文", "word 中文 more", {"word 中文"}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The extra 0.1 keeps a line exactly as wide as the sample from being broken by rounding.
    EXPECT_EQ(lines(c.text, width(c.fittingLine) + 0.1f), c.expected);
  }
}

// Lines are filled by the widths that they measure whole: each fits its box, and would not
// with the first character of the next line.
TEST_F(TextLayoutTest, EachWrappedLineIsTheLongestThatFits) {
  // The text has no blanks or punctuation, so nothing is dropped at a break and no mark pulls a
  // character down: width alone decides each break.
  const std::string text =
      "使用条款和隐私政策本软件免费使用学习英语单词的小游戏每个单词从屏幕上方落下点击键盘上缺少的字母"
      "答对得到小红花看提示也可以再来学习一次";
  for (const float wrap : {60.0f, 150.0f, 333.0f}) {
    const std::vector<std::string> wrapped = lines(text, wrap, 15);
    ASSERT_GT(wrapped.size(), 1u);
    // The last line is left out, as it has no next character to try.
    for (std::size_t i = 0; i + 1 < wrapped.size(); ++i) {
      SCOPED_TRACE(wrapped[i]);
      EXPECT_LE(width(wrapped[i], 15), wrap);
      std::string withNext = wrapped[i];
      engine::appendUtf8(withNext, engine::decodeUtf8(wrapped[i + 1]).front());
      EXPECT_GT(width(withNext, 15), wrap);
    }
  }
}

// Where a sum of advances strays furthest from the measured width: large letters in a box a
// few letters wide. The breaks are those of measuring every candidate line whole.
TEST_F(TextLayoutTest, NarrowBoxesBreakWhereWholeLinesMeasure) {
  // Blanks at breaks vanish here too, as between "welcome" and "You're". In the 40-wide box the
  // final full stop gets a line of its own, so the rule that keeps a mark off the start of a line
  // gives way when the box is too narrow.
  const struct {
    float wrap;
    std::string text;
    std::vector<std::string> expected;
  } cases[] = {
      {40,
       "welcome You're _?_.不客气.",
       {"w", "el", "co", "m", "e", "Y", "o", "u'", "re", "_?", "_.", "不", "客", "气", "."}},
      {90, "switch [switʃ]v.转变,切换", {"switc", "h", "[swit", "ʃ]v.", "转变,", "切换"}},
  };
  for (const auto& c : cases) EXPECT_EQ(lines(c.text, c.wrap, 34, "Marker Felt"), c.expected) << c.text;
}

TEST_F(TextLayoutTest, ATabIsABlank) {
  EXPECT_FLOAT_EQ(width("a\tb"), width("a b"));
  EXPECT_EQ(lines("功能\t特点", 0), std::vector<std::string>{"功能 特点"});
}

// Rounding 28.8 to 28 or 29 would make one pair of widths equal and fail its strict comparison.
TEST_F(TextLayoutTest, FractionalSizesMeasureBetweenTheirWholeNeighbours) {
  const std::string text = "The quick brown fox 敏捷的狐狸 [ˈkwɪk]";
  EXPECT_LT(width(text, 28), width(text, 28.8f));
  EXPECT_LT(width(text, 28.8f), width(text, 29));
  const engine::Size measured = layouter.layout({"Arial", 28.8f}, text, 0).size();
  EXPECT_GT(measured.height, 28.8f);
}

TEST_F(TextLayoutTest, EachCharacterIsDrawnWithTheFirstFaceOfTheChainThatHasIt) {
  const std::vector<desktop::FontFace>& chain = fonts.chain("Arial");
  ASSERT_EQ(chain.size(), 3u);
  const desktop::TextLayout layout = layouter.layout({"Arial", 20}, "color ['kʌlə] 颜色；ʃəʊ θɪŋ ðæt", 0);
  ASSERT_EQ(layout.lines.size(), 1u);
  bool chineseFromTheChineseFont = false;
  for (const desktop::TextRun& run : layout.lines[0].runs) {
    for (char32_t c : engine::decodeUtf8(run.text)) {
      SCOPED_TRACE(run.text);
      EXPECT_TRUE(fonts.provides(run.face, c));
      // No earlier face of the chain has it.
      for (const desktop::FontFace& earlier : chain) {
        // Only faces before the run's own are examined; later ones may have the character as well.
        if (earlier == run.face) break;
        // A blank is exempt: it may stay in the run of its neighbours even when an earlier face
        // has it.
        EXPECT_FALSE(fonts.provides(earlier, c) && c != U' ');
      }
      // Set only when 颜 is met, so the check after the loops also fails if that character was lost
      // in layout.
      if (c == U'颜') chineseFromTheChineseFont = run.face == chain[2];
    }
  }
  EXPECT_TRUE(chineseFromTheChineseFont);
}

TEST_F(TextLayoutTest, FontNamesResolveThroughFontconfigWithoutFolderOrExtension) {
  const std::optional<desktop::FontFace> arial = fonts.resolve("Arial");
  ASSERT_TRUE(arial);
  // A metric-compatible family stands in for it.
  EXPECT_NE(arial->file.find("LiberationSans"), std::string::npos) << arial->file;
  // Folder and extension do not count when the assets hold no such file: both spellings lead to
  // the same face.
  EXPECT_EQ(fonts.resolve("fonts/Thonburi.ttf"), fonts.resolve("Thonburi"));
  const std::vector<desktop::FontFace>& chain = fonts.chain("Marker Felt");
  ASSERT_FALSE(chain.empty());
  EXPECT_NE(chain.back().file.find("NotoSansCJK"), std::string::npos) << chain.back().file;
}

// The base class needs the folder's path before any member of this class exists, so the folder is
// a function-local static made on first use. It is shared by all tests of the fixture and removed
// when the program ends.
class AssetFonts : public TextLayoutTest {
 protected:
  AssetFonts() : TextLayoutTest(desktop::AssetLocator(folder().path.string())) {}
  static hosttest::TemporaryFolder& folder() {
    static hosttest::TemporaryFolder made;
    return made;
  }
};

// A system font is copied under another font's name, so the path alone shows which file was
// chosen. The library already exists when the copy is made, so the file has to be found at the
// time of the request.
TEST_F(AssetFonts, AFontFileOfThatNameInTheAssetsComesFirst) {
  const std::optional<desktop::FontFace> system = fonts.resolve("DejaVu Sans Mono");
  ASSERT_TRUE(system);
  std::filesystem::create_directories(folder().path / "fonts");
  const std::filesystem::path copy = folder().path / "fonts" / "Thonburi.ttf";
  std::filesystem::copy_file(system->file, copy, std::filesystem::copy_options::overwrite_existing);

  const std::optional<desktop::FontFace> resolved = fonts.resolve("fonts/Thonburi.ttf");
  ASSERT_TRUE(resolved);
  EXPECT_EQ(resolved->file, copy.string());
}

// Each bad byte gives one replacement character: two for a three-byte sequence cut after its
// second byte, and two for the overlong form C0 AF. The literals are split because a hex escape
// would otherwise take the following "b" as another digit.
TEST(Utf8, MalformedBytesBecomeReplacementCharactersAndTheRestSurvives) {
  EXPECT_EQ(engine::decodeUtf8("a\xC3\xA6"
                               "b"),
            U"aæb");
  EXPECT_EQ(engine::decodeUtf8("a\xFF"
                               "b"),
            U"a\uFFFDb");
  EXPECT_EQ(engine::decodeUtf8("\xE4\xB8"), U"\uFFFD\uFFFD");
  EXPECT_EQ(engine::decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");
  std::string encoded;
  // The round trip covers every encoded length: ʃ takes two bytes, 中 three, 😀 four and a one.
  for (char32_t c : std::u32string(U"ʃ中😀a")) engine::appendUtf8(encoded, c);
  EXPECT_EQ(engine::decodeUtf8(encoded), U"ʃ中😀a");
}

}  // namespace
