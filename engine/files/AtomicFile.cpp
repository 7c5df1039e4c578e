/*
 * Writes a complete, flushed temporary file and renames it over the target, so a failure before
 * the rename leaves the target as it was.
 */
#include "engine/files/AtomicFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine {
namespace {

// A write may take only part of the bytes, so the loop goes on with the rest; a result of zero
// counts as failure rather than looping forever.
bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Flushes the folder's entries, so that the rename survives a crash too.
void syncFolder(const std::string& folder) {
  const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

bool replaceFile(const std::string& path, std::string_view bytes) {
  // For "saves/a" the folder is "saves/" and the name "a"; a path ending in '/' has no name and is
  // refused.
  const std::size_t nameStart = path.rfind('/') + 1;  // 0 when the path has no folder
  const std::string folder = path.substr(0, nameStart);
  const std::string name = path.substr(nameStart);
  if (name.empty()) return false;

  std::string temporary = folder + "." + name + ".tmp-XXXXXX";
  const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool flushed = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
  // Kept apart from the flush result so that the descriptor is closed even after a failed write.
  const bool closed = ::close(descriptor) == 0;
  if (!flushed || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

}  // namespace engine
