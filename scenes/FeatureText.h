#pragma once

namespace screens {

// What the About screen tells of the game's features.
extern const char kFeatureText[];

}  // namespace screens
