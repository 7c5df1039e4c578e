#pragma once

#include <string>

// The file whose existence records that the learner agreed to the terms of use. Start-up
// tests for it and the consent screen writes it, so both take the path from here.
std::string consentMarkerPath();
