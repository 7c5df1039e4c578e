/*
 * Rasterises label texts into textures and caches them under everything that affects their look. A
 * frame runs from beginFrame(), which advances the counter, through texture() or keep(), which
 * stamp entries with it, to endFrame(), which destroys those with an older stamp. On a cache miss
 * the text is laid out in design units, drawn run by run onto a surface in pixels and uploaded.
 */
#include "host/desktop/TextTextures.h"

#include <algorithm>
#include <cmath>

namespace desktop {

using namespace engine;

namespace {
constexpr SDL_Color kInk{255, 255, 255, 255};

float alignedOffset(float room, float used, bool centred, bool atEnd) {
  // With room 100 and 60 used, the offset is 20 centred and 40 at the end. Text larger than its
  // room gives a negative offset there, so it sticks out over the start edge.
  return centred ? (room - used) / 2 : atEnd ? room - used : 0;
}
}  // namespace

TextTextures::~TextTextures() { clear(); }

void TextTextures::clear() {
  for (auto& [key, entry] : m_entries)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  m_entries.clear();
}

TextTextures::Key TextTextures::keyOf(const DrawCommand& text, float pixelScale) {
  return {text.text,
          text.style.fontName,
          text.style.fontSize,
          text.style.assetFontFirst,
          text.size.width,
          text.size.height,
          static_cast<int>(text.alignment.horizontal),
          static_cast<int>(text.alignment.vertical),
          text.boxed,
          pixelScale};
}

void TextTextures::keep(const DrawCommand& text, float pixelScale) {
  // A text that has no entry yet is left alone; only texture() creates one.
  const auto found = m_entries.find(keyOf(text, pixelScale));
  if (found != m_entries.end()) found->second.lastFrame = m_frame;
}

SDL_Texture* TextTextures::texture(SDL_Renderer* renderer, const DrawCommand& text, float pixelScale) {
  Key key = keyOf(text, pixelScale);
  auto found = m_entries.find(key);
  if (found != m_entries.end()) {
    found->second.lastFrame = m_frame;
    return found->second.texture;
  }

  Entry entry{nullptr, m_frame};
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  // A renderer that reports 0 sets no limit of its own, so 16384 stands in.
  const int limit = std::min(info.max_texture_width > 0 ? info.max_texture_width : 16384,
                             info.max_texture_height > 0 ? info.max_texture_height : 16384);
  // Rounded up so that a fraction of a pixel is not cut off: 100.2 units at scale 2 need 201
  // pixels.
  const int width = std::min(limit, static_cast<int>(std::ceil(text.size.width * pixelScale)));
  const int height = std::min(limit, static_cast<int>(std::ceil(text.size.height * pixelScale)));
  if (width > 0 && height > 0) {
    if (SDL_Surface* canvas = render(text, pixelScale, width, height)) {
      entry.texture = SDL_CreateTextureFromSurface(renderer, canvas);
      SDL_FreeSurface(canvas);
      if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
      }
    }
  }
  // A null texture is cached as well, so an empty or failed text is not rendered again while its
  // entry is in use.
  m_entries.emplace(std::move(key), entry);
  return entry.texture;
}

SDL_Surface* TextTextures::render(const DrawCommand& text, float pixelScale, int width, int height) {
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!canvas) return nullptr;
  // Clear white, so that blending the white glyphs in leaves no dark fringes.
  SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));

  // A width of 0 turns wrapping off, so an unboxed text breaks only at its line feeds.
  const TextLayout layout = m_layouter.layout(text.style, text.text, text.boxed ? text.size.width : 0);
  const float blockHeight = layout.lineHeight * static_cast<float>(layout.lines.size());
  const VerticalAlignment vertical = text.alignment.vertical;
  const HorizontalAlignment horizontal = text.alignment.horizontal;
  float top = alignedOffset(text.size.height, blockHeight, vertical == VerticalAlignment::Center,
                            vertical == VerticalAlignment::Bottom);
  for (const TextLine& line : layout.lines) {
    const float left = alignedOffset(text.size.width, line.width, horizontal == HorizontalAlignment::Center,
                                     horizontal == HorizontalAlignment::Right);
    // Rounded once per line, so that runs in different faces sit on the same pixel row.
    const long baseline = std::lround((top + layout.ascent) * pixelScale);
    for (const TextRun& run : line.runs) {
      TTF_Font* font = m_fonts.font(run.face, text.style.fontSize * pixelScale);
      if (!font) continue;
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), kInk);
      if (!glyphs) continue;
      // The glyph surface starts at the font's ascent above the baseline: baseline 40 and ascent
      // 30 put its top at row 10.
      SDL_Rect place{static_cast<int>(std::lround((left + run.x) * pixelScale)),
                     static_cast<int>(baseline - TTF_FontAscent(font)), glyphs->w, glyphs->h};
      SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(glyphs, nullptr, canvas, &place);
      SDL_FreeSurface(glyphs);
    }
    top += layout.lineHeight;
  }
  return canvas;
}

void TextTextures::endFrame() {
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    if (it->second.lastFrame == m_frame) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = m_entries.erase(it);
  }
}

}  // namespace desktop
