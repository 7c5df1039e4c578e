#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"

// What the game's screen is made of: its colours, fonts, assets, and the two kinds of node
// that several parts of the game build alike.
namespace game_look {

inline constexpr engine::Color4B kBackgroundColor{32, 78, 139, 255};
inline constexpr engine::Color4B kPanelColor{240, 72, 99, 255};
inline constexpr engine::Color3B kHintColor{226, 121, 7};

inline constexpr const char* kTextFont = "Arial";                 // meanings, questions, keys, buttons
inline constexpr const char* kCounterFont = "Marker Felt";        // counters, panel lines, letters
inline constexpr const char* kThrownFont = "fonts/Thonburi.ttf";  // wrong letters and hints
inline constexpr const char* kPanelButtonFont = "Thonburi";
inline constexpr float kCounterFontSize = 18;

inline constexpr const char* kFlowerImage = "xiaohonghua2.png";
inline constexpr const char* kLetterSound = "SendChar.mp3";
inline constexpr const char* kFlowerSound = "flower.mp3";

// A system-font line sized to its text, centred and hung from its top.
engine::Label* centredLine(const std::string& text, const char* font, float size);

// printf-style text of one int.
std::string formatted(const char* format, int value);

// A menu of one label item, placed by the item's centre.
engine::Menu* buttonAt(engine::Label* label, engine::MenuCallback callback, engine::Vec2 centre);

}  // namespace game_look
