/*
 * Keeps the running application and a count of live ones in two globals that the constructor and
 * destructor maintain; destroying the running one leaves none running, even if an earlier one is
 * still alive.
 */
#include "engine/director/Application.h"

#include "engine/files/FileUtils.h"

namespace engine {

namespace {
Application* g_running = nullptr;
int g_alive = 0;
}  // namespace

Application::Application() {
  g_running = this;
  ++g_alive;
}

// A replaced application must not unregister its successor.
Application::~Application() {
  if (g_running == this) g_running = nullptr;
  --g_alive;
}

Application* Application::instance() { return g_running; }

int Application::liveCount() { return g_alive; }

void clearInterruptedSaves() { FileUtils::removeStaleTemporaryFiles(FileUtils::writablePath()); }

}  // namespace engine
