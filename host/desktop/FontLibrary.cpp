/*
 * Finds font files for font names, in the assets first and then through fontconfig, and opens them
 * with SDL_ttf at fractional pixel sizes. A caller takes a name's chain(), asks provides() which
 * face has a character, and gets that face from font(). Chains and opened fonts are cached until
 * the library is destroyed, so callers must not close the fonts they are given.
 */
#include "host/desktop/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {

namespace {
// SDL_ttf takes whole point sizes; at 9 dots per inch one point is an eighth of a pixel.
constexpr unsigned kDotsPerInch = 9;
constexpr float kPointsPerPixel = 72.0f / kDotsPerInch;
// Any size will do to ask a face which characters it has.
constexpr float kCoverageProbeSize = 16;
}  // namespace

FontLibrary::FontLibrary(const AssetLocator& assets) : m_assets(assets), m_config(FcInitLoadConfigAndFonts()) {
  // SDL_ttf counts its starts, and the destructor's TTF_Quit balances this one.
  TTF_Init();
}

FontLibrary::~FontLibrary() {
  // The fonts must be closed while SDL_ttf is still running.
  for (auto& [key, font] : m_fonts) TTF_CloseFont(font);
  TTF_Quit();
  if (m_config) FcConfigDestroy(m_config);
}

const std::vector<FontFace>& FontLibrary::chain(const std::string& fontName) {
  auto found = m_chains.find(fontName);
  if (found != m_chains.end()) return found->second;
  std::vector<FontFace> faces;
  for (std::optional<FontFace> face :
       {resolve(fontName), systemFont(kPhoneticFallback), systemFont(kChineseFallback)}) {
    // When the name itself leads to a fallback face, as "DejaVu Sans" can, that face is kept once,
    // at its earliest place.
    if (face && std::find(faces.begin(), faces.end(), *face) == faces.end()) faces.push_back(*face);
  }
  // References into a std::map stay valid as other names are added, so callers may hold on to the
  // returned chain.
  return m_chains.emplace(fontName, std::move(faces)).first->second;
}

std::optional<FontFace> FontLibrary::resolve(const std::string& fontName) {
  const std::string asset = m_assets.existing(fontName);
  if (!asset.empty()) return FontFace{asset, 0};
  return systemFont(std::filesystem::path(fontName).stem().string());
}

std::optional<FontFace> FontLibrary::systemFont(const std::string& family) {
  if (!m_config) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return std::nullopt;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // Both substitutions have to run before FcFontMatch. The match is the closest font, not an exact
  // one, so an unknown family still yields a face if the system has fonts.
  FcConfigSubstitute(m_config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(m_config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<FontFace> face;
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // The file string belongs to `match`, so it is copied into the FontFace before the pattern is
    // destroyed.
    face = FontFace{reinterpret_cast<const char*>(file), index};
  }
  FcPatternDestroy(match);
  return face;
}

TTF_Font* FontLibrary::font(const FontFace& face, float pixelSize) {
  // 12.3 pixels times 8 is 98.4, so 98 points are opened, which is 12.25 pixels. The lower bound
  // keeps tiny sizes from rounding to 0 points.
  const long points = std::max(1L, std::lround(pixelSize * kPointsPerPixel));
  auto key = std::make_pair(face, points);
  auto found = m_fonts.find(key);
  if (found != m_fonts.end()) return found->second;
  TTF_Font* opened =
      TTF_OpenFontIndexDPI(face.file.c_str(), static_cast<int>(points), face.index, kDotsPerInch, kDotsPerInch);
  // Light hinting keeps advances proportional, so a text lays out alike at every scale.
  if (opened) TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
  // A failed open is stored as null too, so it is not tried again at this size.
  m_fonts.emplace(std::move(key), opened);
  return opened;
}

bool FontLibrary::provides(const FontFace& face, char32_t character) {
  // One fixed size means that these questions open a face only once.
  TTF_Font* probe = font(face, kCoverageProbeSize);
  return probe && TTF_GlyphIsProvided32(probe, character) != 0;
}

}  // namespace engine
