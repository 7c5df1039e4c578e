/*
 * Each logging call builds one LogLine and passes it to emit, which gives it to the installed sink
 * or else formats it for standard error. The sink and program name are process-wide, so a change
 * affects the lines that follow.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {
// Built on first use, so logging from another file's static initialiser still finds a constructed
// function.
std::function<void(const LogLine&)>& sink() {
  static std::function<void(const LogLine&)> current;
  return current;
}

std::string& programName() {
  static std::string name;
  return name;
}

char priorityLetter(LogPriority p) {
  switch (p) {
    case LogPriority::Verbose:
      return 'V';
    case LogPriority::Debug:
      return 'D';
    case LogPriority::Info:
      return 'I';
    case LogPriority::Warn:
      return 'W';
    case LogPriority::Error:
      return 'E';
  }
  return '?';
}

// A sink gets the line unformatted, without the program name.
void emit(const LogLine& line) {
  if (sink()) {
    sink()(line);
  } else if (line.notice) {
    const std::string& name = programName();
    std::fprintf(stderr, "%s%s%s\n", name.c_str(), name.empty() ? "" : ": ", line.text.c_str());
  } else if (line.android) {
    // A Warn line tagged "main" with text "x" prints as "W/main: x".
    std::fprintf(stderr, "%c/%s: %s\n", priorityLetter(line.priority), line.tag.c_str(), line.text.c_str());
  } else {
    std::fprintf(stderr, "%s\n", line.text.c_str());
  }
}
}  // namespace

void androidLog(LogPriority priority, const std::string& tag, const std::string& text) {
  emit({true, false, priority, tag, text});
}

void debugLog(const std::string& text) { emit({false, false, LogPriority::Debug, "", text}); }

void noticeLog(const std::string& text) { emit({false, true, LogPriority::Warn, "", text}); }

void setProgramName(std::string name) { programName() = std::move(name); }

void setLogSink(std::function<void(const LogLine&)> s) { sink() = std::move(s); }

}  // namespace engine
