#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/base/Value.h"
#include "engine/files/FileUtils.h"
#include "game/QuilloryT.h"

namespace {

constexpr const char* kTotalKey = "strTotal";
constexpr const char* kTipKey = "strvTip";
constexpr const char* kScoreKey = "strScore";
constexpr const char* kSendCharKey = "strSendChar";
constexpr std::size_t kCounterEntries = 4;

// The writable path already ends in '/'; the doubled slash is harmless.
std::string progressFilePath() { return engine::FileUtils::writablePath() + "/IniQuillory.plist"; }

// Whatever the value's type, its text read as atoi reads it (leading white space, a sign,
// digits), but clamped to the int range instead of overflowing.
int counterFrom(const engine::Value& value) {
  const std::int64_t number = engine::Value(value.asString()).asInt();
  return static_cast<int>(std::clamp<std::int64_t>(number, INT_MIN, INT_MAX));
}

// A key that is missing leaves its counter as it was, so that the next save keeps the rest.
void readCounter(const engine::ValueMap& map, const char* key, int& counter) {
  const auto found = map.find(key);
  if (found != map.end()) counter = counterFrom(found->second);
}

}  // namespace

bool QuilloryT::ReadIniNumber() {
  const engine::ValueMap map = engine::FileUtils::readValueMap(progressFilePath());
  if (map.size() < kCounterEntries) return false;
  readCounter(map, kTotalKey, totalCount);
  readCounter(map, kTipKey, tipCount);
  readCounter(map, kScoreKey, correctCount);
  readCounter(map, kSendCharKey, answerCount);
  return true;
}

void QuilloryT::onApplicationQuit() {
  engine::Layer::onApplicationQuit();
  WriteIniNumber();
}

bool QuilloryT::WriteIniNumber() {
  const engine::ValueMap map{
      {kTotalKey, engine::Value(totalCount)},
      {kTipKey, engine::Value(tipCount)},
      {kScoreKey, engine::Value(correctCount)},
      {kSendCharKey, engine::Value(answerCount)},
  };
  const std::string path = progressFilePath();
  // A file that the reader did not take may still hold counts that a person can recover:
  // it is moved aside rather than replaced.
  if (engine::FileUtils::holdsBytes(path) && engine::FileUtils::readValueMap(path).size() < kCounterEntries)
    engine::FileUtils::setAside(path, "unread");
  engine::FileUtils::writeValueMap(map, path);
  return true;
}
