/*
 * Factories that make a node, place it and hand it back without adding it to a parent, which is
 * left to the calling screen. Labels and layers are checked for null before they are positioned,
 * and makeTextButton hands its label on to makeButton.
 */
#include "scenes/ScreenParts.h"

namespace screens {

engine::LayerColor* makeBackground(engine::Size visible, engine::Vec2 origin) {
  engine::LayerColor* background = engine::LayerColor::create({32, 78, 139, 255}, visible.width, visible.height);
  if (background) {
    background->setCascadeColorEnabled(false);
    // Children added later are placed relative to this origin, so screens can lay out from (0, 0)
    // to the visible size.
    background->setPosition(origin);
  }
  return background;
}

engine::Label* makeCentredText(const std::string& text, const std::string& fontName, float fontSize,
                               engine::Vec2 centre, engine::Size box) {
  engine::Label* label = engine::Label::createWithSystemFont(
      text, fontName, fontSize, box, engine::HorizontalAlignment::Center, engine::VerticalAlignment::Top);
  if (label) label->setPosition(centre);
  return label;
}

engine::Menu* makeButton(engine::Label* label, engine::MenuCallback callback, engine::Vec2 centre) {
  engine::Menu* menu = engine::Menu::create(engine::MenuItemLabel::create(label, std::move(callback)));
  // The menu is moved and its only item is left where it is, so the item follows.
  if (menu) menu->setPosition(centre);
  return menu;
}

engine::Menu* makeTextButton(const std::string& text, const std::string& fontName, float fontSize,
                             engine::MenuCallback callback, engine::Vec2 centre) {
  return makeButton(engine::Label::createWithFontName(text, fontName, fontSize), std::move(callback), centre);
}

}  // namespace screens
