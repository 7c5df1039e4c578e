#include "scenes/ConsentMarker.h"

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace screens {

// The writable path already ends in '/'; the doubled slash is harmless, and the path is the
// same for the writer and the tester.
std::string consentMarkerPath() { return engine::FileUtils::writablePath() + "/privacy.plist"; }

bool consentGiven() {
  const std::string path = consentMarkerPath();
  if (engine::FileUtils::fileExists(path)) return true;
  std::error_code ignored;
  if (std::filesystem::exists(path, ignored))
    engine::noticeLog("something other than a file stands at " + path +
                      ": the consent given cannot be kept, so the terms of use come at every start");
  return false;
}

}  // namespace screens
