#pragma once

#include <string>

#include "engine/base/Value.h"

namespace engine {

class FileUtils {
 public:
  // The folder for the app's own files that the host names, ending in '/' and created when
  // missing.
  static std::string writablePath();

  // Whether a regular file (or a link to one) stands at the path.
  static bool fileExists(const std::string& path);

  // The dictionary of the property-list file at the path; empty when the file is missing,
  // unreadable or not a property-list dictionary within the limits of PropertyList.h.
  static ValueMap readValueMap(const std::string& path);

  // Writes the map as an XML property list, replacing the file at the path in one step: a crash
  // or a full disk leaves the earlier file or none, never part of one. False when nothing was
  // written; then the earlier file is untouched, and the failure is told once per path and
  // reason as a notice, since the callers go on without looking at the result.
  static bool writeValueMap(const ValueMap& map, const std::string& path);

  // Whether a file stands at the path with bytes in it, which a reader may still refuse.
  static bool holdsBytes(const std::string& path);

  // Moves the file at the path aside, to "<path>.<label>-<local time>" beside it, keeping the
  // newest `kept` such copies, and says where in a notice. The new path, or empty on failure.
  static std::string setAside(const std::string& path, const std::string& label, std::size_t kept = 3);

  // Removes the temporary files that an interrupted replacement left in the folder, once they
  // are older than `age` seconds (younger ones may belong to a save under way).
  static void removeStaleTemporaryFiles(const std::string& folder, double age = 60);
};

}  // namespace engine
