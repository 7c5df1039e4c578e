/*
 * Finds the font files behind a name and keeps their faces open for drawing and coverage checks.
 * chain() gathers faces through resolve() and systemFont(); font() and provides() reach an SDL_ttf
 * font through opened(), which reads it from the memory that mapped() supplies. Three maps hold
 * chains, mappings and fonts until destruction, failures included, so a file that could not be
 * opened is not tried again. Callers share one font per face, at whatever size was set last.
 */
#include "host/desktop/FontLibrary.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace desktop {

namespace {
// SDL_ttf takes whole point sizes; at 9 dots per inch one point is an eighth of a pixel.
constexpr unsigned kDotsPerInch = 9;
constexpr float kPointsPerPixel = 72.0f / kDotsPerInch;
// Any size will do to open a face that is asked which characters it has.
constexpr long kCoverageProbePoints = 128;
}  // namespace

FontLibrary::FontLibrary(const AssetLocator& assets) : m_assets(assets), m_config(FcInitLoadConfigAndFonts()) {
  TTF_Init();
}

// Fonts close before their files are unmapped because they still read from that memory, and before
// TTF_Quit ends the library. Failed opens left null entries, which are passed over.
FontLibrary::~FontLibrary() {
  for (auto& [face, open] : m_fonts)
    if (open.font) TTF_CloseFont(open.font);
  for (auto& [file, map] : m_files)
    if (map.bytes) ::munmap(map.bytes, map.size);
  TTF_Quit();
  if (m_config) FcConfigDestroy(m_config);
}

const std::vector<FontFace>& FontLibrary::chain(const std::string& fontName) {
  auto found = m_chains.find(fontName);
  if (found != m_chains.end()) return found->second;
  std::vector<FontFace> faces;
  for (std::optional<FontFace> face :
       {resolve(fontName), systemFont(kPhoneticFallback), systemFont(kChineseFallback)}) {
    // fontconfig answers with its closest font, so two lookups can give the same face; a duplicate
    // would only be asked again for characters it lacks.
    if (face && std::find(faces.begin(), faces.end(), *face) == faces.end()) faces.push_back(*face);
  }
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
  FcConfigSubstitute(m_config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(m_config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<FontFace> face;
  FcChar8* file = nullptr;
  int index = 0;
  // The string belongs to the match, so FontFace copies it before the pattern is destroyed.
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    face = FontFace{reinterpret_cast<const char*>(file), index};
  }
  FcPatternDestroy(match);
  return face;
}

const FontLibrary::MappedFile& FontLibrary::mapped(const std::string& file) {
  auto found = m_files.find(file);
  if (found != m_files.end()) return found->second;
  MappedFile map;
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (descriptor >= 0 && ::fstat(descriptor, &status) == 0 && status.st_size > 0) {
    void* bytes = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (bytes != MAP_FAILED) map = {bytes, static_cast<std::size_t>(status.st_size)};
  }
  if (descriptor >= 0) ::close(descriptor);
  return m_files.emplace(file, map).first->second;
}

FontLibrary::OpenFace& FontLibrary::opened(const FontFace& face, long points) {
  auto found = m_fonts.find(face);
  if (found != m_fonts.end()) return found->second;
  // Opening a face reads its tables (a few milliseconds for a CJK collection): once per face.
  const MappedFile& file = mapped(face.file);
  SDL_RWops* bytes = file.bytes ? SDL_RWFromConstMem(file.bytes, static_cast<int>(file.size)) : nullptr;
  // The 1 hands the stream to SDL_ttf, which closes it along with the font; the mapped bytes stay
  // with m_files. The size counts only on first opening.
  OpenFace open{bytes
                    ? TTF_OpenFontIndexDPIRW(bytes, 1, static_cast<int>(points), face.index, kDotsPerInch, kDotsPerInch)
                    : nullptr,
                points};
  // Light hinting keeps advances proportional, so a text lays out alike at every scale.
  if (open.font) TTF_SetFontHinting(open.font, TTF_HINTING_LIGHT);
  return m_fonts.emplace(face, open).first->second;
}

TTF_Font* FontLibrary::font(const FontFace& face, float pixelSize) {
  // 20.3 pixels times 8 gives 162.4, rounded to 162 points, or 20.25 pixels. The floor of 1 covers
  // tiny sizes.
  const long points = std::max(1L, std::lround(pixelSize * kPointsPerPixel));
  OpenFace& open = opened(face, points);
  if (open.font && open.points != points) {
    if (TTF_SetFontSizeDPI(open.font, static_cast<int>(points), kDotsPerInch, kDotsPerInch) != 0) return nullptr;
    // Recorded only after success, so a failed resize is tried again.
    open.points = points;
  }
  return open.font;
}

bool FontLibrary::provides(const FontFace& face, char32_t character) {
  // Coverage does not depend on size, so an open face answers as it is. One first opened here
  // records 128 points, which font() then corrects.
  TTF_Font* probe = opened(face, kCoverageProbePoints).font;
  return probe && TTF_GlyphIsProvided32(probe, character) != 0;
}

}  // namespace desktop
