/*
 * Replaces a file by writing, flushing and closing a temporary one, renaming it over the path and
 * then flushing the folder. The first error skips the rename, is kept as the reason and leads to
 * the temporary file's removal. Leftovers of an interrupted run are recognised by the same mark
 * and letter count that built their names.
 */
#include "engine/files/AtomicFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// One write may take only part of the bytes, so the rest is offered again; an interrupted call is
// simply repeated.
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

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;  // mkostemp's XXXXXX

bool failed(std::string* whyNot, const std::string& reason) {
  if (whyNot) *whyNot = reason;
  return false;
}

std::string reasonOf(int error) {
  if (error == EISDIR || error == ENOTEMPTY || error == EEXIST) return "a folder stands in its place";
  return std::strerror(error);
}

}  // namespace

bool replaceFile(const std::string& path, std::string_view bytes, std::string* whyNot) {
  const std::size_t nameStart = path.rfind('/') + 1;  // 0 when the path has no folder
  const std::string folder = path.substr(0, nameStart);
  const std::string name = path.substr(nameStart);
  if (name.empty()) return failed(whyNot, "the path names no file");

  // The temporary file shares the target's folder because a rename cannot cross file systems.
  std::string temporary = folder + "." + name + std::string(kTemporaryMark) + "XXXXXX";
  const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) return failed(whyNot, reasonOf(errno));
  int error = 0;
  // A write that returns 0 sets no errno, so it is cleared here and EIO stands in when it is still
  // 0.
  errno = 0;
  if (!writeAll(descriptor, bytes) || ::fsync(descriptor) != 0) error = errno != 0 ? errno : EIO;
  if (::close(descriptor) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return failed(whyNot, reasonOf(error));
  }
  syncFolder(folder);
  return true;
}

bool isReplacementTemporary(std::string_view name) {
  // The extra 2 are the leading dot and at least one letter of the real name: the shortest match,
  // ".a.tmp-XXXXXX", has 5 + 6 + 2 = 13 characters.
  if (!name.starts_with('.') || name.size() < kTemporaryMark.size() + kTemporaryLetters + 2) return false;
  return name.substr(name.size() - kTemporaryLetters - kTemporaryMark.size(), kTemporaryMark.size()) == kTemporaryMark;
}

}  // namespace engine
