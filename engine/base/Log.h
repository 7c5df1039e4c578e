#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

struct LogLine {
  bool android = false;  // an Android-style line (priority and tag), else the engine's debug log
  bool notice = false;   // a line for the person running the program: what failed and why
  LogPriority priority = LogPriority::Debug;
  std::string tag;
  std::string text;
};

// Both logs go to standard error unless a sink is set (tests capture them).
void androidLog(LogPriority priority, const std::string& tag, const std::string& text);
void debugLog(const std::string& text);
// What the user should know of a failure that the game plays on through: a line on standard
// error, after the program's name when the host has given one ("quillory: …").
void noticeLog(const std::string& text);
void setProgramName(std::string name);
void setLogSink(std::function<void(const LogLine&)> sink);

}  // namespace engine
