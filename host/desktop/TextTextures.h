#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/render/DrawList.h"
#include "host/desktop/FontLibrary.h"
#include "host/desktop/TextLayout.h"

namespace desktop {

// The drawn texts of the labels, white on clear, one texture per label text: rendered once
// and reused until the text, its style, its box or the window's scale changes. The label's
// colour and opacity are applied when the texture is drawn.
class TextTextures {
 public:
  TextTextures(FontLibrary& fonts, TextLayouter& layouter) : m_fonts(fonts), m_layouter(layouter) {}
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  // The text of a Text command rasterised at `pixelScale` pixels per design unit, covering
  // its whole rectangle; null when there is nothing to draw.
  SDL_Texture* texture(SDL_Renderer* renderer, const engine::DrawCommand& text, float pixelScale);

  // Keeps the texture of a text that stays on screen without being drawn again.
  void keep(const engine::DrawCommand& text, float pixelScale);
  // Textures that a frame neither used nor kept are let go when it ends.
  void beginFrame() { ++m_frame; }
  void endFrame();
  std::size_t size() const { return m_entries.size(); }
  // Lets go of every texture (their renderer is about to go).
  void clear();

 private:
  using Key = std::tuple<std::string, std::string, float, bool, float, float, int, int, bool, float>;
  struct Entry {
    SDL_Texture* texture = nullptr;
    unsigned long lastFrame = 0;
  };
  static Key keyOf(const engine::DrawCommand& text, float pixelScale);
  SDL_Surface* render(const engine::DrawCommand& text, float pixelScale, int width, int height);

  FontLibrary& m_fonts;
  TextLayouter& m_layouter;
  std::map<Key, Entry> m_entries;
  unsigned long m_frame = 0;
};

}  // namespace desktop
