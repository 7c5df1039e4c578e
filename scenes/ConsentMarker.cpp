#include "scenes/ConsentMarker.h"

#include "engine/files/FileUtils.h"

// The writable path already ends in '/'; the doubled slash is harmless, and the path is the
// same for the writer and the tester.
std::string consentMarkerPath() { return engine::FileUtils::writablePath() + "/privacy.plist"; }
