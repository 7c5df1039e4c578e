#include <memory>

#include "app/AppDelegate.h"
#include "engine/base/Log.h"

namespace {
// The process's one delegate; destroyed at exit.
std::unique_ptr<AppDelegate> delegateHolder;
}  // namespace

extern "C" void quilloryAppStart(void*) {
  engine::androidLog(engine::LogPriority::Debug, "main", __func__);
  // The new delegate takes the holder before the old one is destroyed, so a second start
  // leaves exactly one: the new one.
  delegateHolder = std::make_unique<AppDelegate>();
}
