#include "engine/director/Application.h"

#include "engine/files/FileUtils.h"

namespace engine {

namespace {
Application* g_running = nullptr;
}

Application::Application() { g_running = this; }

// A replaced application must not unregister its successor.
Application::~Application() {
  if (g_running == this) g_running = nullptr;
}

Application* Application::instance() { return g_running; }

}  // namespace engine

namespace engine {

void clearInterruptedSaves() { FileUtils::removeStaleTemporaryFiles(FileUtils::writablePath()); }

}  // namespace engine
