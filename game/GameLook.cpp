/*
 * Formats one int into a 128-byte buffer; snprintf cuts longer text at 127 bytes.
 */
#include "game/GameLook.h"

#include <cstdio>

namespace game_look {

std::string formatted(const char* format, int value) {
  char text[128];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace game_look
