/*
 * Lets the user pick menu items by touch. The menu follows one touch at a time, from its start on
 * an item to its end, and activates the item only if the touch ends on that same item. The tracked
 * touch and item are set together in began and cleared together in ended or cancelled.
 */
#include "engine/nodes/Menu.h"

#include "engine/director/Director.h"

namespace engine {

bool MenuItem::init() {
  if (!Node::init()) return false;
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

void MenuItem::activate() {
  RefPtr<MenuItem> keep(this);  // the call-back may take this item off the screen
  if (m_callback) m_callback(this);
}

MenuItemLabel* MenuItemLabel::create(Label* label, MenuCallback callback) {
  return label ? makeNode<MenuItemLabel>(label, std::move(callback)) : nullptr;
}

bool MenuItemLabel::init() {
  if (!MenuItem::init()) return false;
  // The size is read once, here; a later change of the label's text does not resize the item.
  const Size size = m_label->contentSize();
  setContentSize(size);
  // Centres the label, which is placed by its middle: a label of 100 by 40 goes to 50, 20.
  m_label->setPosition(size.width / 2, size.height / 2);
  addChild(m_label.get());
  return true;
}

MenuItemFont* MenuItemFont::create(const std::string& text, MenuCallback callback) {
  Label* label = Label::createWithFontName(text, kDefaultFontName, kDefaultFontSize);
  return label ? makeNode<MenuItemFont>(label, std::move(callback)) : nullptr;
}

Menu* Menu::create(MenuItem* item) { return item ? makeNode<Menu>(item) : nullptr; }

bool Menu::init() {
  if (!Node::init()) return false;
  setPositionedByAnchor(false);
  addChild(m_item);
  m_item->setPosition(0, 0);
  TouchListener* listener = TouchListener::create();
  listener->onTouchesBegan = [this](const std::vector<Touch*>& t, TouchEvent* e) { began(t, e); };
  listener->onTouchesMoved = [this](const std::vector<Touch*>& t, TouchEvent* e) { moved(t, e); };
  listener->onTouchesEnded = [this](const std::vector<Touch*>& t, TouchEvent* e) { ended(t, e); };
  listener->onTouchesCancelled = [this](const std::vector<Touch*>& t, TouchEvent* e) { cancelled(t, e); };
  Director::instance().touchDispatcher().addListener(listener, this);
  return true;
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
  // Bounding boxes of the items are in the menu's own space, so the point is converted first.
  const Vec2 local = convertToNodeSpace(worldPoint);
  // Goes backwards, so where items overlap the later child wins; children that are not menu items
  // are passed over.
  for (auto child = children().rbegin(); child != children().rend(); ++child) {
    auto* item = dynamic_cast<MenuItem*>(child->get());
    if (item && item->isVisible() && item->boundingBox().containsPoint(local)) return item;
  }
  return nullptr;
}

Touch* Menu::trackedIn(const std::vector<Touch*>& touches) const {
  for (Touch* t : touches)
    if (t->id() == m_trackedTouch) return t;
  return nullptr;
}

void Menu::began(const std::vector<Touch*>& touches, TouchEvent* event) {
  // A second finger is ignored while one is tracked, so it cannot replace the pressed item.
  if (m_trackedItem || !isVisible()) return;
  for (Touch* t : touches) {
    if (MenuItem* item = itemAt(t->location())) {
      m_trackedTouch = t->id();
      m_trackedItem = item;
      event->claim(t);
      return;
    }
  }
}

void Menu::moved(const std::vector<Touch*>& touches, TouchEvent* event) {
  // The touch stays claimed even when it slides off the item, and may still activate it by coming
  // back before it ends.
  if (Touch* t = trackedIn(touches)) event->claim(t);
}

void Menu::ended(const std::vector<Touch*>& touches, TouchEvent* event) {
  Touch* t = trackedIn(touches);
  if (!t) return;
  event->claim(t);
  // Tracking is cleared before activation, as the call-back may remove this menu or lead to new
  // touches; the local reference keeps the item alive meanwhile.
  RefPtr<MenuItem> item = std::move(m_trackedItem);
  m_trackedItem.reset();
  // Here -1 stands for no tracked touch.
  m_trackedTouch = -1;
  // Nothing of the menu is used after this call, which may release it.
  if (itemAt(t->location()) == item.get()) item->activate();
}

void Menu::cancelled(const std::vector<Touch*>& touches, TouchEvent* event) {
  if (Touch* t = trackedIn(touches)) {
    event->claim(t);
    m_trackedItem.reset();
    m_trackedTouch = -1;
  }
}

}  // namespace engine
