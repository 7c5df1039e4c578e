#include "engine/files/FileUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/files/AtomicFile.h"
#include "engine/files/PropertyList.h"

namespace engine {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string withSeparator(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string homeFolder() {
  const std::string home = environment("HOME");
  if (!home.empty()) return home;
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

// The file's bytes, at most maxBytes + 1 of them so that an oversized file is seen as such
// without reading it whole; empty when it is not a readable regular file.
std::string readUpTo(const std::string& path, std::size_t maxBytes) {
  // Non-blocking, so that a FIFO under the name cannot hang the reader before it is refused.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return {};
  std::string bytes;
  struct stat status {};
  if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
    char buffer[16384];
    while (bytes.size() <= maxBytes) {
      const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) bytes.clear();
      if (got <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(got));
    }
  }
  ::close(descriptor);
  return bytes;
}

}  // namespace

std::string FileUtils::writablePath() {
  std::string folder;
  const std::string own = environment("QUILLORY_DATA_DIR");
  const std::string xdgData = environment("XDG_DATA_HOME");
  if (!own.empty()) {
    folder = withSeparator(own);
  } else if (!xdgData.empty() && xdgData.front() == '/') {  // a relative one is to be ignored
    folder = withSeparator(xdgData) + "quillory/";
  } else {
    folder = withSeparator(homeFolder()) + ".local/share/quillory/";
  }
  std::error_code ignored;  // a folder that cannot be made shows itself when a write fails
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

bool FileUtils::fileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

ValueMap FileUtils::readValueMap(const std::string& path) {
  return parsePropertyList(readUpTo(path, kMaxPropertyListBytes));
}

bool FileUtils::writeValueMap(const ValueMap& map, const std::string& path) {
  const std::string xml = writePropertyList(map);
  return !xml.empty() && replaceFile(path, xml);
}

}  // namespace engine
