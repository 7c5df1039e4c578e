#pragma once

// The terms of use and privacy policy that the consent screen shows.
extern const char kTermsText[];
