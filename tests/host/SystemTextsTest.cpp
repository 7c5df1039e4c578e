// The system itself on the desktop host: its start-up, and every character of its own texts
// (the screens' and every word bank's) drawn by some font of the fallback chain.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/Utf8.h"
#include "engine/director/Director.h"
#include "tests/host/OffscreenHost.h"
#include "words/CDataWordChild.h"
#include "words/graduate/CDataWordGraduate.h"
#include "words/high/CDataWordCollegeThree.h"
#include "words/school/CDataWordMiddleOne.h"
#include "words/school/CDataWordMiddleThree.h"
#include "words/school/CDataWordMiddleTwo.h"
#include "words/school/CDataWordPrimaryFive.h"
#include "words/school/CDataWordPrimaryFour.h"
#include "words/school/CDataWordPrimaryOne.h"
#include "words/school/CDataWordPrimarySix.h"
#include "words/school/CDataWordPrimaryThree.h"
#include "words/school/CDataWordPrimaryTwo.h"

using engine::Director;

namespace {

// One step is a sixtieth of a second, so frames(60) advances the game by one second.
constexpr float kFrame = 1.0f / 60;

// Where each character was first seen.
using Characters = std::map<char32_t, std::string>;

// emplace keeps the first entry, so a character seen again does not change where it is reported.
// Tabs and line feeds are left out because layout turns them into a blank and a line end, and no
// glyph is needed for them.
void addCharacters(Characters& out, const std::string& text, const std::string& where) {
  for (char32_t c : engine::decodeUtf8(text))
    if (c != U'\t' && c != U'\n') out.emplace(c, where);
}

// Works for any bank whose wordTable holds chapters of entries with a word and a meaning. The bank
// is created on the heap, so its tables take no stack space, and it is freed once its characters
// are collected.
template <class Bank>
void addBank(Characters& out, const char* name) {
  const auto bank = std::make_unique<Bank>();
  for (const auto& chapter : bank->wordTable)
    for (const ClassDateStruct& entry : chapter) {
      addCharacters(out, entry.word, std::string(name) + ": " + entry.word);
      addCharacters(out, entry.meaning, std::string(name) + ": " + entry.meaning);
    }
}

// A bank is checked only if it is listed here, so a new one needs its own line. The order decides
// which bank is named for a character that several share.
Characters everyBanksCharacters() {
  Characters out;
  addBank<CDataWordChild>(out, "CDataWordChild");
  addBank<CDataWordPrimaryOne>(out, "CDataWordPrimaryOne");
  addBank<CDataWordPrimaryTwo>(out, "CDataWordPrimaryTwo");
  addBank<CDataWordPrimaryThree>(out, "CDataWordPrimaryThree");
  addBank<CDataWordPrimaryFour>(out, "CDataWordPrimaryFour");
  addBank<CDataWordPrimaryFive>(out, "CDataWordPrimaryFive");
  addBank<CDataWordPrimarySix>(out, "CDataWordPrimarySix");
  addBank<CDataWordMiddleOne>(out, "CDataWordMiddleOne");
  addBank<CDataWordMiddleTwo>(out, "CDataWordMiddleTwo");
  addBank<CDataWordMiddleThree>(out, "CDataWordMiddleThree");
  addBank<CDataWordCollegeThree>(out, "CDataWordCollegeThree");
  addBank<CDataWordGraduate>(out, "CDataWordGraduate");
  return out;
}

// Members are destroyed in reverse order, so the host is gone before its data folder is removed.
// The variable is set in the constructor's body, after the host is built but before a test calls
// start().
class SystemOnTheDesktop : public ::testing::Test {
 protected:
  SystemOnTheDesktop() { ::setenv("QUILLORY_DATA_DIR", (data.path.string() + "/").c_str(), 1); }
  ~SystemOnTheDesktop() override { ::unsetenv("QUILLORY_DATA_DIR"); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) Director::instance().mainLoop(kFrame);
  }

  // Every text that the running screen draws, by its font.
  void gather() {
    // Texts add up over the calls of one test, and the set drops those drawn on several screens.
    for (const engine::DrawCommand& step : Director::instance().drawScene())
      if (step.kind == engine::DrawCommand::Kind::Text) texts[step.style.fontName].insert(step.text);
  }

  // Taps the centre of the drawn text; false when the screen shows no such text.
  bool tap(const std::string& text) {
    for (const engine::DrawCommand& step : Director::instance().drawScene()) {
      // The text must match exactly, blanks included, which is why the labels tapped below keep
      // their leading and inner spaces. The first match in drawing order is taken.
      if (step.kind != engine::DrawCommand::Kind::Text || step.text != text) continue;
      // The centre is in the text's own coordinates until the transform carries it to where the
      // text is drawn, which is where the touch must land.
      const engine::Vec2 centre = step.transform.apply(engine::Vec2{step.size.width / 2, step.size.height / 2});
      Director::instance().handleTouches(engine::TouchPhase::Began, {{0, centre}});
      Director::instance().handleTouches(engine::TouchPhase::Ended, {{0, centre}});
      frames(2);
      return true;
    }
    return false;
  }

  hosttest::TemporaryFolder data;
  desktop::DesktopHost host{hosttest::offscreen(), hosttest::sourceAssets()};
  std::map<std::string, std::set<std::string>> texts;
};

TEST_F(SystemOnTheDesktop, StartsLikeAPhoneHostTitledByTheViewWithTheContextAttributesAsked) {
  ASSERT_TRUE(host.start());
  EXPECT_STREQ(SDL_GetWindowTitle(host.window()), Director::instance().openGLView()->name().c_str());
  EXPECT_STREQ(SDL_GetWindowTitle(host.window()), "quillory");
  // The window was made after the system asked for its attributes, and before launch ran
  // the first screen.
  EXPECT_EQ(host.contextAttributes(), (engine::GLContextAttrs{8, 8, 8, 8, 24, 8, 0}));
  EXPECT_NE(Director::instance().runningScene(), nullptr);
}

TEST_F(SystemOnTheDesktop, EveryCharacterOfTheScreensAndOfEveryBankHasAFontInTheChain) {
  ASSERT_TRUE(host.start());
  frames(2);
  gather();  // the consent screen
  // Each tap is asserted because the next screen is reached only through it; going on after a miss
  // would gather the same screen again.
  ASSERT_TRUE(tap("同意协议"));
  gather();  // the main menu
  ASSERT_TRUE(tap("       关  于..."));
  frames(40);
  gather();  // the About screen
  ASSERT_TRUE(tap(" 返   回"));
  ASSERT_TRUE(tap("少儿入门级英语词汇"));
  gather();  // the chapter grid
  ASSERT_TRUE(tap("1"));
  // The game is sampled once a second for four seconds, so texts that appear later are gathered
  // too.
  for (int second = 0; second < 4; ++second) {
    frames(60);
    gather();  // the spelling game
  }
  ASSERT_GE(texts.size(), 1u);

  Characters screens;
  for (const auto& [font, drawn] : texts)
    for (const std::string& text : drawn) addCharacters(screens, text, text);
  const Characters banks = everyBanksCharacters();
  EXPECT_GT(banks.size(), 100u);

  desktop::FontLibrary& fonts = host.fonts();
  // One face of the chain having the character is enough, whichever it is.
  const auto covered = [&fonts](const std::string& font, char32_t c) {
    for (const desktop::FontFace& face : fonts.chain(font))
      if (fonts.provides(face, c)) return true;
    return false;
  };
  const Characters* sources[] = {&screens, &banks};
  // Each font seen on a screen is checked against all the characters of the screens and banks, not
  // just those it drew, since the few words shown in this run are a small part of what the banks
  // hold.
  for (const auto& [font, drawn] : texts) {
    std::string missing;
    for (const Characters* characters : sources) {
      for (const auto& [c, where] : *characters) {
        if (covered(font, c)) continue;
        char code[16];
        // The code is padded to four digits, so ʃ prints as U+0283; longer codes print whole and
        // still fit the buffer.
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        missing += std::string(code) + " in \"" + where.substr(0, 60) + "\"\n";
      }
    }
    // Gaps are collected first, so one failure lists every missing character of the font with a
    // place where it occurs.
    EXPECT_EQ(missing, "") << "font " << font;
  }
}

}  // namespace
