/*
 * Lays out the side buttons and the on-screen keyboard, and handles their presses. CharSort()
 * turns tables of key faces and member function pointers into menus that become children of this
 * node. A letter key ends in GenerateAnswerChar(), which sends the letter flying; the side buttons
 * change the scene, pause or resume the Director, or ask for a hint. Sizes follow the visible
 * width, so the layout is fixed at the moment CharSort() runs.
 */
#include <array>

#include "engine/director/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "game/GameLook.h"
#include "game/QuilloryT.h"
#include "scenes/HelloWorld.h"
#include "scenes/ScreenParts.h"

namespace {

using KeyCallback = void (QuilloryT::*)(engine::Ref*);

// Pairs the face of a key with the method its press calls. The method is a member pointer, so the
// tables can be constants and are bound to a game object only when the buttons are made.
struct Key {
  const char* text;
  KeyCallback callback;
};

// The three letter rows of a QWERTY keyboard, bottom row first.
constexpr std::array<Key, 7> kBottomRow{{{"Z", &QuilloryT::callbackZ},
                                         {"X", &QuilloryT::callbackX},
                                         {"C", &QuilloryT::callbackC},
                                         {"V", &QuilloryT::callbackV},
                                         {"B", &QuilloryT::callbackB},
                                         {"N", &QuilloryT::callbackN},
                                         {"M", &QuilloryT::callbackM}}};
// The order of entries is the layout: an entry's index sets its x, so S at index 1 stands one step
// to the right of A.
constexpr std::array<Key, 9> kMiddleRow{{{"A", &QuilloryT::callbackA},
                                         {"S", &QuilloryT::callbackS},
                                         {"D", &QuilloryT::callbackD},
                                         {"F", &QuilloryT::callbackF},
                                         {"G", &QuilloryT::callbackG},
                                         {"H", &QuilloryT::callbackH},
                                         {"J", &QuilloryT::callbackJ},
                                         {"K", &QuilloryT::callbackK},
                                         {"L", &QuilloryT::callbackL}}};
constexpr std::array<Key, 10> kTopRow{{{"Q", &QuilloryT::callbackQ},
                                       {"W", &QuilloryT::callbackW},
                                       {"E", &QuilloryT::callbackE},
                                       {"R", &QuilloryT::callbackR},
                                       {"T", &QuilloryT::callbackT},
                                       {"Y", &QuilloryT::callbackY},
                                       {"U", &QuilloryT::callbackU},
                                       {"I", &QuilloryT::callbackI},
                                       {"O", &QuilloryT::callbackO},
                                       {"P", &QuilloryT::callbackP}}};

}  // namespace

void QuilloryT::CharSort() {
  const engine::Director& director = engine::Director::instance();
  const engine::Size visible = director.visibleSize();
  const engine::Vec2 origin = director.visibleOrigin();

  // The button's lambda takes the callback by value because it is called long after this helper
  // has returned. A button that could not be made is left out, and the others keep their places.
  const auto addButton = [this](const char* text, float size, KeyCallback callback, engine::Vec2 centre) {
    if (engine::Menu* menu = screens::makeTextButton(
            text, game::look::kTextFont, size, [this, callback](engine::Ref* sender) { (this->*callback)(sender); },
            centre))
      addChild(menu, 0);
  };

  // Buttons sit by the visible size, measured from the window's lower-left corner.
  const auto buttonSize = static_cast<float>(static_cast<int>(visible.width / 40));
  // Two columns near the side edges, with pause and start at the same height and back and hint one
  // tenth of the visible height below them.
  addButton("back", buttonSize, &QuilloryT::CallbackMainSence, {0.06f * visible.width, 0.5f * visible.height});
  addButton("pause", buttonSize, &QuilloryT::CallbackPauseSence, {0.06f * visible.width, 0.6f * visible.height});
  addButton("start", buttonSize, &QuilloryT::CallbackStartSence, {0.95f * visible.width, 0.6f * visible.height});
  addButton("hint", buttonSize, &QuilloryT::CallbackTip, {0.95f * visible.width, 0.5f * visible.height});

  // The keys are spaced by the key size plus the width of a digit, in whole units; only the
  // keyboard's height follows the visible origin.
  const int keySize = static_cast<int>(visible.width / 30);
  // This label never joins the tree; it only measures how wide and high a digit is at the key
  // size.
  engine::Label* probe = engine::Label::createWithFontName("0", game::look::kTextFont, static_cast<float>(keySize));
  // With no probe an empty size takes its place, so the layout goes on without the digit's
  // measures.
  const engine::Size digit = probe ? probe->contentSize() : engine::Size{};
  const int pw = static_cast<int>(digit.width);
  const float ph = digit.height;
  const int step = keySize + pw;
  const int y1 = static_cast<int>(ph + origin.y);
  // Centres seven steps, the length of the bottom row, in the visible width. With a width of 1024
  // the key size is 34; if the digit is 16 wide, the step is 50 and x0 is (1024 - 350) / 2 = 337.
  const int x0 = static_cast<int>((visible.width - static_cast<float>(7 * step)) * 0.5f);

  // The row parameter is generic because the three arrays differ in length and so in type.
  const auto addRow = [&](const auto& row, int left, int y) {
    for (std::size_t k = 0; k < row.size(); ++k) {
      const int x = left + static_cast<int>(k) * step;
      addButton(row[k].text, static_cast<float>(keySize), row[k].callback,
                {static_cast<float>(x), static_cast<float>(y)});
    }
  };
  // Each higher row starts one digit width further left and one step further up, which gives the
  // stagger of a real keyboard. With the step of 50 and digit width of 16 from above, the rows
  // start at x = 337, 321 and 305, and the bottom row's last key is centred at 337 + 6 * 50 = 637.
  addRow(kBottomRow, x0, y1);
  addRow(kMiddleRow, x0 - pw, y1 + step);
  addRow(kTopRow, x0 - 2 * pw, y1 + 2 * step);
}

// WriteIniNumber() comes first, while this screen is still the current one; nothing of this node
// is used once the replacement has been asked for.
void QuilloryT::CallbackMainSence(engine::Ref*) {
  WriteIniNumber();
  engine::Director::instance().replaceScene(HelloWorld::createScene());
}

// Pauses the whole Director, unlike a hint, which pauses just the question node.
void QuilloryT::CallbackPauseSence(engine::Ref*) { engine::Director::instance().pause(); }

// Undoes the Director's pause. A question's own pause is separate and is lifted in
// callbackRemoveNodeWhenDidAction().
void QuilloryT::CallbackStartSence(engine::Ref*) { engine::Director::instance().resume(); }

// Passes on the letter that update() compares answers with, so the hint shows exactly what would
// count as a hit.
void QuilloryT::CallbackTip(engine::Ref*) { ProcessTip(hiddenLetter); }

// The faces are capitals but the letters passed on are lower case. The string becomes the flying
// label's name, which update() compares with hiddenLetter byte for byte, so its case matters.
void QuilloryT::callbackA(engine::Ref*) { GenerateAnswerChar("a"); }
void QuilloryT::callbackB(engine::Ref*) { GenerateAnswerChar("b"); }
void QuilloryT::callbackC(engine::Ref*) { GenerateAnswerChar("c"); }
void QuilloryT::callbackD(engine::Ref*) { GenerateAnswerChar("d"); }
void QuilloryT::callbackE(engine::Ref*) { GenerateAnswerChar("e"); }
void QuilloryT::callbackF(engine::Ref*) { GenerateAnswerChar("f"); }
void QuilloryT::callbackG(engine::Ref*) { GenerateAnswerChar("g"); }
void QuilloryT::callbackH(engine::Ref*) { GenerateAnswerChar("h"); }
void QuilloryT::callbackI(engine::Ref*) { GenerateAnswerChar("i"); }
void QuilloryT::callbackJ(engine::Ref*) { GenerateAnswerChar("j"); }
void QuilloryT::callbackK(engine::Ref*) { GenerateAnswerChar("k"); }
void QuilloryT::callbackL(engine::Ref*) { GenerateAnswerChar("l"); }
void QuilloryT::callbackM(engine::Ref*) { GenerateAnswerChar("m"); }
void QuilloryT::callbackN(engine::Ref*) { GenerateAnswerChar("n"); }
void QuilloryT::callbackO(engine::Ref*) { GenerateAnswerChar("o"); }
void QuilloryT::callbackP(engine::Ref*) { GenerateAnswerChar("p"); }
void QuilloryT::callbackQ(engine::Ref*) { GenerateAnswerChar("q"); }
void QuilloryT::callbackR(engine::Ref*) { GenerateAnswerChar("r"); }
void QuilloryT::callbackS(engine::Ref*) { GenerateAnswerChar("s"); }
void QuilloryT::callbackT(engine::Ref*) { GenerateAnswerChar("t"); }
void QuilloryT::callbackU(engine::Ref*) { GenerateAnswerChar("u"); }
void QuilloryT::callbackV(engine::Ref*) { GenerateAnswerChar("v"); }
void QuilloryT::callbackW(engine::Ref*) { GenerateAnswerChar("w"); }
void QuilloryT::callbackX(engine::Ref*) { GenerateAnswerChar("x"); }
void QuilloryT::callbackY(engine::Ref*) { GenerateAnswerChar("y"); }
void QuilloryT::callbackZ(engine::Ref*) { GenerateAnswerChar("z"); }
