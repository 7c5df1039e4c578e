#pragma once

#include <string>

#include "engine/base/Value.h"

namespace engine {

class FileUtils {
 public:
  // The folder for the app's own files, ending in '/' and created when missing:
  // $QUILLORY_DATA_DIR when set, else $XDG_DATA_HOME/quillory/, else ~/.local/share/quillory/.
  static std::string writablePath();

  // Whether a regular file (or a link to one) stands at the path.
  static bool fileExists(const std::string& path);

  // The dictionary of the property-list file at the path; empty when the file is missing,
  // unreadable or not a property-list dictionary within the limits of PropertyList.h.
  static ValueMap readValueMap(const std::string& path);

  // Writes the map as an XML property list, replacing the file at the path in one step: a crash
  // or a full disk leaves the earlier file or none, never part of one. False when nothing was
  // written; then the earlier file is untouched.
  static bool writeValueMap(const ValueMap& map, const std::string& path);
};

}  // namespace engine
