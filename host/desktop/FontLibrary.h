#pragma once

#include <SDL_ttf.h>

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "host/desktop/AssetLocator.h"

namespace desktop {

// A font file and the face inside it (collections such as .ttc hold several).
struct FontFace {
  std::string file;
  int index = 0;
  auto operator<=>(const FontFace&) const = default;
};

// Turns font names into font files and opens them at any size. A text is drawn character by
// character with the first face of its name's chain that has the character: the named font,
// then a font with full IPA, then a Chinese one, so that nothing shows as an empty box.
class FontLibrary {
 public:
  static constexpr const char* kPhoneticFallback = "DejaVu Sans";
  static constexpr const char* kChineseFallback = "Noto Sans CJK SC";

  explicit FontLibrary(const AssetLocator& assets);
  // It keeps the locator by reference: a temporary one would not outlive it.
  explicit FontLibrary(AssetLocator&&) = delete;
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The name's faces in the order they are tried; empty only when the system has no font.
  const std::vector<FontFace>& chain(const std::string& fontName);
  // A font file of that name in the assets, else fontconfig's best match for the name with
  // any folder and extension stripped ("fonts/Thonburi.ttf" asks for "Thonburi").
  std::optional<FontFace> resolve(const std::string& fontName);
  // The face at a size in pixels, kept to an eighth of a pixel; null when it cannot be opened.
  // Each face is opened once and set to the size asked for, so the font holds that size only
  // until the next call: use it at once.
  TTF_Font* font(const FontFace& face, float pixelSize);
  bool provides(const FontFace& face, char32_t character);

 private:
  std::optional<FontFace> systemFont(const std::string& family);

  const AssetLocator& m_assets;
  FcConfig* m_config = nullptr;
  std::map<std::string, std::vector<FontFace>> m_chains;
  struct OpenFace {
    TTF_Font* font = nullptr;
    long points = 0;
  };
  OpenFace& opened(const FontFace& face, long points);

  // A font file mapped into memory, so that FreeType reads its glyphs without a system call.
  struct MappedFile {
    void* bytes = nullptr;
    std::size_t size = 0;
  };
  const MappedFile& mapped(const std::string& file);

  std::map<std::string, MappedFile> m_files;
  std::map<FontFace, OpenFace> m_fonts;
};

}  // namespace desktop
