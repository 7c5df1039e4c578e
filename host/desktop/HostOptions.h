#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace desktop {

// What the learner chooses at start.
struct HostOptions {
  // The frame size in pixels that the game is laid out for, as a phone's screen would give it.
  engine::Size frame{1024, 768};
  // No window on a display and no sound device: SDL's offscreen video with the software
  // renderer and the dummy audio driver (tests, benchmarks).
  bool offscreen = false;
  bool help = false;
};

// Reads `--frame WIDTHxHEIGHT` (or `--frame=WIDTHxHEIGHT`) and `--help`. Nothing, with the
// reason in `error`, when an argument is not understood.
std::optional<HostOptions> parseOptions(int argc, const char* const* argv, std::string& error);
const char* usageText();

// The window for a frame: the frame itself when it fits the display's usable area, else shrunk
// to fit, keeping its aspect.
engine::Size windowSizeFor(engine::Size frame, engine::Size usable);

}  // namespace desktop
