/*
 * Keeps a text with its style and turns it into one text command when drawn. The content size is
 * worked out in init and again when the string changes, so it stays in step with the text.
 */
#include "engine/nodes/Label.h"

#include "engine/platform/Services.h"

namespace engine {

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize, Size box,
                                   HorizontalAlignment horizontal, VerticalAlignment vertical) {
  // The last style field is false for a system font; createWithFontName sets it to true so that
  // asset fonts are looked for.
  return makeNode<Label>(text, TextStyle{fontName, fontSize, false}, box, TextAlignment{horizontal, vertical});
}

Label* Label::createWithFontName(const std::string& text, const std::string& fontName, float fontSize, Size box,
                                 HorizontalAlignment horizontal, VerticalAlignment vertical) {
  return makeNode<Label>(text, TextStyle{fontName, fontSize, true}, box, TextAlignment{horizontal, vertical});
}

Label::Label(std::string text, TextStyle style, Size box, TextAlignment alignment)
    : m_text(std::move(text)), m_style(std::move(style)), m_box(box), m_alignment(alignment) {}

bool Label::init() {
  if (!Node::init()) return false;
  setAnchorPoint({0.5f, 0.5f});
  layout();
  return true;
}

void Label::setString(const std::string& text) {
  // Equal text returns early and saves measuring it again.
  if (text == m_text) return;
  m_text = text;
  layout();
}

// A box needs both sides above zero: 200 by 0 counts as no box, and the text is measured instead.
void Label::layout() { setContentSize(hasBox() ? m_box : Platform::text().measureText(m_style, m_text)); }

void Label::draw(DrawList& out, const AffineTransform& world, Color4B displayed) const {
  if (m_text.empty()) return;
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.transform = world;
  c.size = contentSize();
  c.color = displayed;
  c.text = m_text;
  c.style = m_style;
  c.alignment = m_alignment;
  c.boxed = hasBox();
  out.push_back(std::move(c));
}

}  // namespace engine
