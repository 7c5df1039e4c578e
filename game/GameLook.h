#pragma once

#include <string>

#include "engine/base/Color.h"

// What the game's screen is made of: its colours, fonts and assets.
namespace game::look {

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

// printf-style text of one int.
std::string formatted(const char* format, int value);

}  // namespace game::look
