#pragma once

namespace screens {

// The terms of use and privacy policy that the consent screen shows.
extern const char kTermsText[];

}  // namespace screens
