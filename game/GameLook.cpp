#include "game/GameLook.h"

#include <cstdio>

namespace game_look {

engine::Label* centredLine(const std::string& text, const char* font, float size) {
  return engine::Label::createWithSystemFont(text, font, size, {}, engine::HorizontalAlignment::Center,
                                             engine::VerticalAlignment::Top);
}

std::string formatted(const char* format, int value) {
  char text[128];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

engine::Menu* buttonAt(engine::Label* label, engine::MenuCallback callback, engine::Vec2 centre) {
  engine::Menu* menu = engine::Menu::create(engine::MenuItemLabel::create(label, std::move(callback)));
  if (menu) menu->setPosition(centre);
  return menu;
}

}  // namespace game_look
