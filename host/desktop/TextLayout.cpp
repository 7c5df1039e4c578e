#include "host/desktop/TextLayout.h"

#include <algorithm>
#include <utility>

#include "engine/base/Utf8.h"

namespace desktop {

using namespace engine;

namespace {

// How far a line's measured width may stray from its sum of advances, per character, in
// design units (four pixels at the measuring size): checked against exact measuring on every
// meaning of the banks, in three fonts, four sizes and five widths.
constexpr float kSlack = 1.0f;

// U+00A0 and U+3000 count as blanks too, so a line may break after either, and both are trimmed
// from the end of a wrapped line.
bool isBlank(char32_t c) { return c == U' ' || c == 0xA0 || c == 0x3000; }

// Wider than its name: the ranges also take in kana, Hangul syllables and full-width forms, which
// may therefore be parted without a blank.
bool isChinese(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing marks stay with what they close, opening marks with what they open.
bool mayNotStartLine(char32_t c) {
  static constexpr std::u32string_view kClosing = U"，。、：；！？）」』】》〉”’…,.;:!?)]}";
  return kClosing.find(c) != std::u32string_view::npos;
}

bool mayNotEndLine(char32_t c) {
  static constexpr std::u32string_view kOpening = U"（「『【《〈“‘([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

}  // namespace

Size TextLayout::size() const {
  float width = 0;
  for (const TextLine& line : lines) width = std::max(width, line.width);
  return {width, lineHeight * static_cast<float>(lines.size())};
}

// One text being laid out: its characters, the face of each, and measuring in design units.
struct TextLayouter::Pass {
  FontLibrary& fonts;
  // Held by reference, so the library's chain must stay in place while the pass lives.
  const std::vector<FontFace>& chain;
  float measureSize;
  std::u32string chars;
  // For each entry of `chars`, an index into `chain`.
  std::vector<std::size_t> faceOf;

  Pass(FontLibrary& library, const TextStyle& style, const std::string& text)
      : fonts(library), chain(library.chain(style.fontName)), measureSize(style.fontSize * kMeasureScale) {
    if (chain.empty()) return;  // no font at all: nothing can be measured or drawn
    for (char32_t c : decodeUtf8(text)) {
      if (c == U'\r') continue;
      chars.push_back(c == U'\n' ? c : c < 0x20 ? U' ' : c);
    }
    faceOf.resize(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) faceOf[i] = faceFor(i);
  }

  // The first face that has the character; a blank keeps the face before it, so that runs
  // stay long. A character that no face has is left to the named font.
  std::size_t faceFor(std::size_t i) {
    const char32_t c = chars[i];
    if (i > 0 && isBlank(c) && fonts.provides(chain[faceOf[i - 1]], c)) return faceOf[i - 1];
    for (std::size_t f = 0; f < chain.size(); ++f)
      if (fonts.provides(chain[f], c)) return f;
    return 0;
  }

  float measure(std::size_t face, const std::string& utf8) {
    TTF_Font* font = fonts.font(chain[face], measureSize);
    int width = 0;
    int height = 0;
    // A run that cannot be measured takes no width, but line() still keeps its text.
    if (!font || utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &width, &height) != 0) return 0;
    // Whole pixels at four times the size give quarter units: 115 pixels become 28.75.
    return static_cast<float>(width) / kMeasureScale;
  }

  // Characters [begin, end) as runs of one face each, placed one after the other.
  TextLine line(std::size_t begin, std::size_t end) {
    TextLine out;
    // Each round takes the longest stretch with one face. Faces 0, 0, 1 give two runs, the second
    // starting at the first one's width.
    for (std::size_t i = begin; i < end;) {
      std::size_t j = i;
      TextRun run{chain[faceOf[i]], {}, out.width, 0};
      for (; j < end && faceOf[j] == faceOf[i]; ++j) appendUtf8(run.text, chars[j]);
      run.width = measure(faceOf[i], run.text);
      out.width += run.width;
      out.runs.push_back(std::move(run));
      i = j;
    }
    return out;
  }

  float width(std::size_t begin, std::size_t end) { return line(begin, end).width; }

  // Each character's advance, with the kerning after the one before it in the same face, in
  // design units, summed from the paragraph's start: a line's width is nearly the difference
  // of two sums. Nearly: the measured width also counts the ink beyond the ends and the
  // rounding inside runs, which `kSlack` bounds.
  std::vector<float> advanceSums(std::size_t begin, std::size_t end) {
    std::vector<float> sums(end - begin + 1, 0);
    for (std::size_t i = begin; i < end; ++i) {
      float advance = 0;
      if (TTF_Font* font = fonts.font(chain[faceOf[i]], measureSize)) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, glyphAdvance = 0;
        if (TTF_GlyphMetrics32(font, chars[i], &minX, &maxX, &minY, &maxY, &glyphAdvance) == 0)
          advance = static_cast<float>(glyphAdvance);
        if (i > begin && faceOf[i - 1] == faceOf[i])
          advance += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, chars[i - 1], chars[i]));
      }
      sums[i - begin + 1] = sums[i - begin] + advance / kMeasureScale;
    }
    return sums;
  }

  std::size_t withoutTrailingBlanks(std::size_t begin, std::size_t end) const {
    while (end > begin && isBlank(chars[end - 1])) --end;
    return end;
  }

  // Needs `i` of at least 1, since it reads the character before. Refusing a break before a blank
  // leaves blanks with the word they follow: "ab cd" may break only before the c.
  bool mayBreakBefore(std::size_t i) const {
    const char32_t c = chars[i];
    const char32_t before = chars[i - 1];
    if (isBlank(c) || mayNotStartLine(c) || mayNotEndLine(before)) return false;
    return isBlank(before) || isChinese(before) || isChinese(c);
  }

  // The lines of the paragraph [begin, end), each as a range of characters. A line takes
  // segments while its measured width stays within the limit; the sums of advances settle
  // every question but those near the limit, which alone are measured, so the work grows
  // with the paragraph's length rather than with its square.
  std::vector<std::pair<std::size_t, std::size_t>> wrap(std::size_t begin, std::size_t end, float limit) {
    const std::vector<float> sums = advanceSums(begin, end);
    const auto wider = [&](std::size_t from, std::size_t to) {
      const float estimate = sums[to - begin] - sums[from - begin];
      const float slack = kSlack * static_cast<float>(to - from + 1);
      if (estimate > limit + slack) return true;
      if (estimate < limit - slack) return false;
      return width(from, to) > limit;
    };
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::size_t lineStart = begin;
    std::size_t segment = begin;
    while (segment < end) {
      std::size_t next = segment + 1;
      while (next < end && !mayBreakBefore(next)) ++next;
      const std::size_t visibleEnd = withoutTrailingBlanks(segment, next);
      if (lineStart != segment && wider(lineStart, visibleEnd)) {
        lines.emplace_back(lineStart, segment);
        lineStart = segment;
      }
      // A word wider than a whole line is cut where the line is full.
      while (lineStart == segment && visibleEnd > segment + 1 && wider(segment, visibleEnd)) {
        std::size_t cut = segment + 1;
        while (cut + 1 < visibleEnd && !wider(segment, cut + 1)) ++cut;
        lines.emplace_back(segment, cut);
        lineStart = segment = cut;
      }
      segment = next;
    }
    lines.emplace_back(lineStart, end);
    return lines;
  }
};

TextLayout TextLayouter::layout(const TextStyle& style, const std::string& text, float wrapWidth) {
  TextLayout out;
  Pass pass(m_fonts, style, text);
  if (pass.chain.empty()) return out;

  std::vector<std::size_t> facesUsed(pass.faceOf.begin(), pass.faceOf.end());
  std::sort(facesUsed.begin(), facesUsed.end());
  facesUsed.erase(std::unique(facesUsed.begin(), facesUsed.end()), facesUsed.end());
  // An empty text still gets a line height, from the first face.
  if (facesUsed.empty()) facesUsed.push_back(0);
  float descent = 0;
  for (std::size_t face : facesUsed) {
    if (TTF_Font* font = m_fonts.font(pass.chain[face], pass.measureSize)) {
      out.ascent = std::max(out.ascent, static_cast<float>(TTF_FontAscent(font)) / kMeasureScale);
      // SDL_ttf reports the descent as a negative number below the baseline, hence the sign.
      descent = std::max(descent, static_cast<float>(-TTF_FontDescent(font)) / kMeasureScale);
    }
  }
  out.lineHeight = out.ascent + descent;

  const std::size_t count = pass.chars.size();
  // Running up to and including `count` gives the text "a\n" a second, empty line and an empty
  // text its single one.
  for (std::size_t begin = 0; begin <= count;) {
    std::size_t end = begin;
    while (end < count && pass.chars[end] != U'\n') ++end;
    if (wrapWidth > 0) {
      for (auto [lineBegin, lineEnd] : pass.wrap(begin, end, wrapWidth))
        out.lines.push_back(pass.line(lineBegin, pass.withoutTrailingBlanks(lineBegin, lineEnd)));
    } else {
      // Without wrapping, trailing blanks stay and count in the width.
      out.lines.push_back(pass.line(begin, end));
    }
    begin = end + 1;
  }
  return out;
}

}  // namespace desktop
