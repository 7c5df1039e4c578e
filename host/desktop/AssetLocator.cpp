/*
 * Settles on one asset folder at construction and turns asset names into paths below it. The
 * default constructor takes the first candidate that is a directory; path() then only joins
 * strings, while existing() also checks the disk. The list of shipped files comes from a macro
 * that is split at its commas.
 */
#include "host/desktop/AssetLocator.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace desktop {

namespace {

std::string asFolder(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

bool isFolder(const std::string& path) {
  // With an error code the call does not throw, so a place that cannot be examined counts as no
  // folder.
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

std::string executableFolder() {
  char* base = SDL_GetBasePath();
  // SDL returns null when it cannot tell the folder; the empty result makes candidates() leave out
  // the places beside the executable.
  if (!base) return {};
  std::string folder = base;
  SDL_free(base);
  return asFolder(folder);
}

}  // namespace

AssetLocator::AssetLocator() {
  for (const std::string& candidate : candidates(executableFolder())) {
    if (isFolder(candidate)) {
      m_folder = asFolder(candidate);
      return;
    }
  }
}

AssetLocator::AssetLocator(std::string folder) : m_folder(asFolder(std::move(folder))) {}

std::vector<std::string> AssetLocator::candidates(const std::string& executableFolder) {
  std::vector<std::string> places;
  // Without this test an empty folder would turn the first place into "assets/", relative to the
  // working directory.
  if (!executableFolder.empty()) {
    places.push_back(executableFolder + "assets/");
    // An installed tree: bin/quillory beside share/quillory/assets.
    places.push_back(executableFolder + "../share/quillory/assets/");
  }
  places.push_back(QUILLORY_SOURCE_ASSETS);
  places.push_back(QUILLORY_INSTALLED_ASSETS);
  return places;
}

std::string AssetLocator::path(const std::string& file) const {
  if (file.empty() || file.front() == '/') return file;
  return m_folder + file;
}

std::vector<std::string> shippedAssets() {
  std::vector<std::string> names;
  const std::string_view list = QUILLORY_SHIPPED_ASSETS;  // "a.png,b.mp3"
  for (std::size_t start = 0; start < list.size();) {
    // After the last comma find() gives npos, which min() cuts to the list's size. For
    // "a.png,b.mp3" the ends are 5 and 11, and start becomes 12, which stops the loop. Empty
    // entries are skipped.
    const std::size_t end = std::min(list.find(',', start), list.size());
    if (end > start) names.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

std::string AssetLocator::existing(const std::string& file) const {
  // With no folder found, a relative name would otherwise be looked up in the working directory.
  if (file.empty() || (m_folder.empty() && file.front() != '/')) return {};
  const std::string full = path(file);
  std::error_code ignored;
  return std::filesystem::is_regular_file(full, ignored) ? full : std::string{};
}

}  // namespace desktop
