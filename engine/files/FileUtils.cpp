/*
 * Loads and saves property lists and looks after the files around them. Reading passes a
 * size-limited byte string to the parser; writing builds the whole XML in memory before
 * replaceFile touches the disk. A file that a caller cannot use can be set aside under a
 * time-stamped name, and temporary files of interrupted saves are swept out by age. Failures show
 * as an empty map, an empty string or false, some with a notice in the log.
 */
#include "engine/files/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/PropertyList.h"
#include "engine/platform/Services.h"

namespace engine {
namespace {

std::string withSeparator(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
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
    // Reading stops once more than maxBytes are held; the last read may overshoot by up to one
    // buffer, and the parser refuses anything above its limit.
    while (bytes.size() <= maxBytes) {
      const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      // A failed read drops the earlier chunks too, so that part of a file is never taken for the
      // whole.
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
  const std::string folder = withSeparator(Platform::system().writableDirectory());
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
  // This reason stands when writePropertyList gives back nothing, for instance for a map holding a
  // None value; replaceFile puts its own reason in its place when it fails.
  std::string whyNot = "the values cannot be written as a property list";
  if (!xml.empty() && replaceFile(path, xml, &whyNot)) return true;
  static std::set<std::pair<std::string, std::string>> told;
  if (told.emplace(path, whyNot).second) noticeLog("cannot save " + path + ": " + whyNot);
  return false;
}

bool FileUtils::holdsBytes(const std::string& path) {
  std::error_code error;
  // The error is tested last because file_size returns the largest possible number on failure,
  // which would pass the comparison with 0.
  return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) > 0 && !error;
}

// Builds the new name, moves the file and only then deletes surplus copies, so a failed move costs
// no earlier copy.
std::string FileUtils::setAside(const std::string& path, const std::string& label, std::size_t kept) {
  const std::time_t now = Platform::system().calendarTime();
  std::tm local{};
  char stamp[32] = "";
  if (::localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::filesystem::path prefix = path + "." + label + "-";
  const std::string namePrefix = prefix.filename().string();

  // Earlier copies, whose names sort by the time they were made, oldest first.
  std::error_code error;
  std::vector<std::filesystem::path> copies;
  for (const auto& entry : std::filesystem::directory_iterator(prefix.parent_path(), error))
    if (entry.path().filename().string().starts_with(namePrefix)) copies.push_back(entry.path());
  std::sort(copies.begin(), copies.end());

  // Within one second a two-digit count goes on from the newest copy of that second.
  std::string name = namePrefix + stamp;
  // After sorting, the last copy is the only one to compare. A bare time stamp counts as 1, so the
  // next copy within that second ends in "-02" and the one after it in "-03"; the + 1 below skips
  // the dash before the digits. The leading zero makes "-10" sort after "-09".
  if (!copies.empty() && copies.back().filename().string().starts_with(name)) {
    const std::string newest = copies.back().filename().string();
    const int count = newest.size() > name.size() ? std::atoi(newest.c_str() + name.size() + 1) : 1;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-%02d", count + 1);
    name += suffix;
  }
  const std::string aside = (prefix.parent_path() / name).string();
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    noticeLog("cannot move " + path + " aside: " + std::strerror(errno));
    return {};
  }
  noticeLog("kept " + path + ", which could not be read, as " + aside);
  copies.push_back(aside);
  // The new copy was appended last, so deletion starts with the oldest. With kept at 3 and four
  // copies, index 0 goes (0 + 3 < 4) and index 1 ends the loop. Adding kept to the index, rather
  // than subtracting it from the unsigned size, avoids wrapping round when there are fewer copies
  // than that.
  for (std::size_t index = 0; index + kept < copies.size(); ++index) std::filesystem::remove(copies[index], error);
  return aside;
}

void FileUtils::removeStaleTemporaryFiles(const std::string& folder, double age) {
  std::error_code error;
  const auto now = std::filesystem::file_time_type::clock::now();
  // The cut-off is taken on the file system's own clock, so it compares directly with the files'
  // write times.
  const auto oldest =
      now - std::chrono::duration_cast<std::filesystem::file_time_type::duration>(std::chrono::duration<double>(age));
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!isReplacementTemporary(entry.path().filename().string())) continue;
    // A file whose write time cannot be read is left alone: the time returned on failure is the
    // earliest possible and would look stale, hence the test of the error after it.
    if (!entry.is_regular_file(error) || entry.last_write_time(error) > oldest || error) continue;
    std::filesystem::remove(entry.path(), error);
  }
}

}  // namespace engine
