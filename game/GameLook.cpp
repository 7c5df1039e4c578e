/*
 * Formats one int; snprintf cuts the result at 127 bytes.
 */
#include "game/GameLook.h"

#include <cstdio>

namespace game::look {

std::string formatted(const char* format, int value) {
  char text[128];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace game::look
