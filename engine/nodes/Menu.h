#pragma once

#include <functional>
#include <string>

#include "engine/input/Touch.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Node.h"

namespace engine {

using MenuCallback = std::function<void(Ref* sender)>;

// Something a tap activates, placed by its centre.
class MenuItem : public Node {
 public:
  explicit MenuItem(MenuCallback callback) : m_callback(std::move(callback)) {}
  bool init() override;
  void activate();

 private:
  MenuCallback m_callback;
};

// A menu item showing a label.
class MenuItemLabel : public MenuItem {
 public:
  static MenuItemLabel* create(Label* label, MenuCallback callback);
  MenuItemLabel(Label* label, MenuCallback callback) : MenuItem(std::move(callback)), m_label(label) {}
  bool init() override;
  Label* label() const { return m_label.get(); }

 private:
  RefPtr<Label> m_label;
};

// A menu item showing a text in the default item font.
class MenuItemFont : public MenuItemLabel {
 public:
  static constexpr const char* kDefaultFontName = "Marker Felt";
  static constexpr float kDefaultFontSize = 32;
  static MenuItemFont* create(const std::string& text, MenuCallback callback);
  using MenuItemLabel::MenuItemLabel;
};

// Holds menu items and fires an item's call-back once when a touch begins and ends on it.
// Placed by its lower-left corner, so an item at (0, 0) is centred on the menu's position.
class Menu : public Node {
 public:
  static Menu* create(MenuItem* item);
  explicit Menu(MenuItem* item) : m_item(item) {}
  bool init() override;

 private:
  MenuItem* itemAt(Vec2 worldPoint) const;
  void began(const std::vector<Touch*>& touches, TouchEvent* event);
  void moved(const std::vector<Touch*>& touches, TouchEvent* event);
  void ended(const std::vector<Touch*>& touches, TouchEvent* event);
  void cancelled(const std::vector<Touch*>& touches, TouchEvent* event);
  Touch* trackedIn(const std::vector<Touch*>& touches) const;

  MenuItem* m_item;  // the item to add when the menu is built
  int m_trackedTouch = -1;
  RefPtr<MenuItem> m_trackedItem;
};

}  // namespace engine
