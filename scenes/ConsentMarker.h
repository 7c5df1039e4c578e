#pragma once

#include <string>

namespace screens {

// The file whose existence records that the learner agreed to the terms of use. Start-up
// tests for it and the consent screen writes it, so both take the path from here.
std::string consentMarkerPath();

// Whether the learner has agreed: a file stands at the marker's path. Something else standing
// there (a folder) is told as the reason why the consent screen comes at every start.
bool consentGiven();

}  // namespace screens
