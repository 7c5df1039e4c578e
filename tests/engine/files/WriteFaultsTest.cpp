// Faults while a file is written: the process killed at any moment, and a full disk.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "engine/files/FileUtils.h"
#include "tests/engine/files/FilesTestSupport.h"

namespace engine {
namespace {

using testing::TemporaryFolder;

constexpr int kKills = 1000;

// The progress file's four counters, written the way the game writes them; each write's
// counters follow from one number, so a reader can tell one complete write from a mixture.
ValueMap progress(std::int64_t n) {
  return {{"strTotal", Value(n)}, {"strvTip", Value(n * 2)}, {"strScore", Value(n * 3)}, {"strSendChar", Value(n + 7)}};
}

bool isOneCompleteProgressWrite(const ValueMap& map) {
  if (map.size() != 4) return false;
  for (const char* key : {"strTotal", "strvTip", "strScore", "strSendChar"})
    if (valueFor(map, key).type() != Value::Type::Int) return false;
  const std::int64_t n = valueFor(map, "strTotal").asInt();
  return map == progress(n);
}

ValueMap marker() { return {{"privacy", Value("1")}}; }

struct KillCase {
  const char* what;
  std::function<ValueMap(std::int64_t)> content;
  std::function<bool(const ValueMap&)> isWhole;
};

class KillDuringWriteTest : public ::testing::TestWithParam<KillCase> {};

// A child writes the file over and over until it is killed at a random moment; after every
// kill the file is absent or holds exactly one complete write.
TEST_P(KillDuringWriteTest, LeavesTheFileAbsentOrWhole) {
  const KillCase& c = GetParam();
  TemporaryFolder folder;
  const std::string path = folder.path() + "file.plist";
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pauseMicroseconds(0, 3000);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int kills = 0;
  std::int64_t start = 0;
  for (; kills < kKills && std::chrono::steady_clock::now() < deadline; ++kills, start += 1000000) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (std::int64_t n = start;; ++n) FileUtils::writeValueMap(c.content(n), path);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!FileUtils::fileExists(path)) continue;
    const ValueMap read = FileUtils::readValueMap(path);
    ASSERT_TRUE(c.isWhole(read)) << c.what << ": after kill " << kills << " (seed " << seed << ") the file holds "
                                 << testing::readBytes(path);
  }
  EXPECT_GE(kills, 100) << "too few kills in the time allowed";
}

INSTANTIATE_TEST_SUITE_P(Files, KillDuringWriteTest,
                         ::testing::Values(KillCase{"ProgressFile", progress, isOneCompleteProgressWrite},
                                           KillCase{"ConsentMarker", [](std::int64_t) { return marker(); },
                                                    [](const ValueMap& m) { return m == marker(); }}),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.what); });

TEST(FullDisk, AFailedWriteLeavesTheEarlierFileWhole) {
  TemporaryFolder folder;
  const std::string path = folder.path() + "IniQuillory.plist";
  ASSERT_TRUE(FileUtils::writeValueMap(progress(41), path));
  const std::string before = testing::readBytes(path);

  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &previous);
  rlimit limit{}, saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  limit = saved;
  limit.rlim_cur = before.size() / 2;  // no complete property list fits
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  const bool written = FileUtils::writeValueMap(progress(42), path);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &previous, nullptr);

  EXPECT_FALSE(written);
  EXPECT_EQ(testing::readBytes(path), before);
  EXPECT_EQ(FileUtils::readValueMap(path), progress(41));
  EXPECT_EQ(folder.names(), std::vector<std::string>{"IniQuillory.plist"});
}

}  // namespace
}  // namespace engine
