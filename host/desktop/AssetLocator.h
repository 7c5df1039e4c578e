#pragma once

#include <string>
#include <vector>

namespace desktop {

// Finds the game's asset folder from any working directory: beside the executable, in the
// source tree the program was built from, or where it was installed.
class AssetLocator {
 public:
  // Looks through the usual places, in that order, and keeps the first folder that exists.
  AssetLocator();
  // Uses exactly this folder (tests).
  explicit AssetLocator(std::string folder);

  // The usual places for an executable in `executableFolder` (ending in '/').
  static std::vector<std::string> candidates(const std::string& executableFolder);

  const std::string& folder() const { return m_folder; }
  // The path of an asset: absolute names stand as they are, others are taken from the folder.
  std::string path(const std::string& file) const;
  // The path of an asset that exists as a regular file, or empty.
  std::string existing(const std::string& file) const;

 private:
  std::string m_folder;  // ends in '/', or empty when none was found
};

// The names of the files that the game ships in its assets folder (images and sounds).
std::vector<std::string> shippedAssets();

}  // namespace desktop
