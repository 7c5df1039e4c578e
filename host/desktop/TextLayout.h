#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/TextStyle.h"
#include "host/desktop/FontLibrary.h"

namespace desktop {

// A stretch of one line drawn with one face, at `x` design units from the line's start.
struct TextRun {
  FontFace face;
  std::string text;
  float x = 0;
  float width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
};

// A text laid out in design units. Every line has the same height, enough for the tallest
// face that the text uses, and its baseline `ascent` below its top.
struct TextLayout {
  std::vector<TextLine> lines;
  float ascent = 0;
  float lineHeight = 0;

  engine::Size size() const;
};

// Lays texts out for measuring and for drawing alike, so that a label's reported size is the
// size it is drawn at. Widths are measured at four times the design size, whatever the
// window's scale, which keeps fractional sizes such as 28.8 apart from their neighbours.
class TextLayouter {
 public:
  static constexpr float kMeasureScale = 4;

  explicit TextLayouter(FontLibrary& fonts) : m_fonts(fonts) {}

  // `wrapWidth` > 0 wraps the lines at that width: between words, between any two Chinese
  // characters, and inside a word that is wider than the whole line. A tab is a blank and a
  // line feed ends a line.
  TextLayout layout(const engine::TextStyle& style, const std::string& text, float wrapWidth);

 private:
  struct Pass;
  FontLibrary& m_fonts;
};

}  // namespace desktop
