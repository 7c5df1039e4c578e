// The program a learner starts: the game in a window.
#include <cstdio>
#include <string>

#include "engine/base/Log.h"
#include "host/desktop/DesktopHost.h"

// Exits with 2 for options that cannot be parsed, 1 when the host does not start, and 0 after
// printing the help; otherwise the status is what run() returns.
int main(int argc, char** argv) {
  engine::setProgramName("quillory");
  std::string error;
  const std::optional<desktop::HostOptions> options = desktop::parseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), desktop::usageText());
    return 2;
  }
  if (options->help) {
    std::fputs(desktop::usageText(), stdout);
    return 0;
  }
  desktop::DesktopHost host(*options);
  if (!host.start()) {
    std::fprintf(stderr, "quillory: %s\n", host.failure().c_str());
    return 1;
  }
  return host.run();
}
