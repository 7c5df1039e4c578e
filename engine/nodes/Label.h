#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/platform/TextStyle.h"

namespace engine {

// A text, placed by its centre. Without a text box its content size is the measured text;
// with one it is the box, the text wrapped inside it and aligned line by line.
class Label : public Node {
 public:
  // A label in the system font of that name.
  static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                     Size box = {}, HorizontalAlignment horizontal = HorizontalAlignment::Left,
                                     VerticalAlignment vertical = VerticalAlignment::Top);
  // A label in the asset font file of that name when the assets hold one, else the system font.
  static Label* createWithFontName(const std::string& text, const std::string& fontName, float fontSize, Size box = {},
                                   HorizontalAlignment horizontal = HorizontalAlignment::Left,
                                   VerticalAlignment vertical = VerticalAlignment::Top);

  Label(std::string text, TextStyle style, Size box, TextAlignment alignment);
  bool init() override;

  const std::string& string() const { return m_text; }
  void setString(const std::string& text);
  const TextStyle& style() const { return m_style; }
  TextAlignment alignment() const { return m_alignment; }
  bool hasBox() const { return m_box.width > 0 && m_box.height > 0; }

  void draw(DrawList& out, const AffineTransform& world, Color4B displayed) const override;

 private:
  void layout();

  std::string m_text;
  TextStyle m_style;
  Size m_box;
  TextAlignment m_alignment;
};

}  // namespace engine
