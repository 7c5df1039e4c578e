#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "FilesTestSupport.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using engine::testing::readBytes;
using engine::testing::TemporaryFolder;
using engine::testing::writeBytes;

// Sets the variables that choose the writable folder for one test and puts them back after.
class DataFolderEnvironment : public ::testing::Test {
 protected:
  static constexpr std::array<const char*, 3> kVariables{"QUILLORY_DATA_DIR", "XDG_DATA_HOME", "HOME"};

  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = ::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    for (std::size_t index = 0; index < kVariables.size(); ++index) {
      if (saved_[index]) {
        ::setenv(kVariables[index], saved_[index]->c_str(), 1);
      } else {
        ::unsetenv(kVariables[index]);
      }
    }
  }

  TemporaryFolder folder_;
  std::vector<std::optional<std::string>> saved_;
};

// In the variables and the expected path, "@/" stands for the test's own folder.
struct PathCase {
  std::string name;
  std::optional<std::string> own;
  std::optional<std::string> xdgData;
  std::string expected;
};

void PrintTo(const PathCase& testCase, std::ostream* out) { *out << testCase.name; }

class WritablePath : public DataFolderEnvironment, public ::testing::WithParamInterface<PathCase> {
 protected:
  std::string inFolder(const std::string& text) const {
    return text.starts_with("@/") ? folder_.path() + text.substr(2) : text;
  }
  void setVariable(const char* name, const std::optional<std::string>& value) const {
    if (value) ::setenv(name, inFolder(*value).c_str(), 1);
  }
};

TEST_P(WritablePath, EndsInASeparatorAndExists) {
  ::setenv("HOME", (folder_.path() + "home").c_str(), 1);
  setVariable("QUILLORY_DATA_DIR", GetParam().own);
  setVariable("XDG_DATA_HOME", GetParam().xdgData);
  const std::string path = FileUtils::writablePath();
  EXPECT_EQ(path, inFolder(GetParam().expected));
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

INSTANTIATE_TEST_SUITE_P(
    Environment, WritablePath,
    ::testing::Values(PathCase{"OwnVariable", "@/own", std::nullopt, "@/own/"},
                      PathCase{"OwnVariableWithSeparator", "@/own/", std::nullopt, "@/own/"},
                      PathCase{"OwnVariableNested", "@/a/b/c", std::nullopt, "@/a/b/c/"},
                      PathCase{"OwnVariableWinsOverXdg", "@/own", "@/xdg", "@/own/"},
                      PathCase{"XdgDataHome", std::nullopt, "@/xdg", "@/xdg/quillory/"},
                      PathCase{"EmptyOwnVariableFallsToXdg", "", "@/xdg", "@/xdg/quillory/"},
                      PathCase{"HomeWhenNeitherIsSet", std::nullopt, std::nullopt, "@/home/.local/share/quillory/"},
                      PathCase{"EmptyXdgFallsToHome", std::nullopt, "", "@/home/.local/share/quillory/"},
                      PathCase{"RelativeXdgIsIgnored", std::nullopt, "relative/data", "@/home/.local/share/quillory/"}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

TEST(FileExists, OnlyForFiles) {
  const TemporaryFolder folder;
  writeBytes(folder.path() + "privacy.plist", "");
  EXPECT_TRUE(FileUtils::fileExists(folder.path() + "privacy.plist"));
  EXPECT_FALSE(FileUtils::fileExists(folder.path() + "missing.plist"));
  EXPECT_FALSE(FileUtils::fileExists(folder.path()));
}

TEST(ReadValueMap, NothingFromWhatIsNotAFile) {
  const TemporaryFolder folder;
  std::filesystem::create_directory(folder.path() + "folder.plist");
  EXPECT_TRUE(FileUtils::readValueMap(folder.path() + "missing.plist").empty());
  EXPECT_TRUE(FileUtils::readValueMap(folder.path() + "folder.plist").empty());
}

TEST(WriteValueMap, ReplacesAnEarlierFileAndLeavesNoTemporaryFile) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "IniQuillory.plist";
  writeBytes(path, "an earlier file, much longer than what replaces it ........................");
  ASSERT_TRUE(FileUtils::writeValueMap({{"strTotal", 3}}, path));
  EXPECT_EQ(FileUtils::readValueMap(path), (ValueMap{{"strTotal", 3}}));
  ASSERT_TRUE(FileUtils::writeValueMap({{"strTotal", 4}}, path));
  EXPECT_EQ(FileUtils::readValueMap(path), (ValueMap{{"strTotal", 4}}));
  EXPECT_EQ(folder.names(), std::vector<std::string>{"IniQuillory.plist"});
}

TEST(WriteValueMap, PathWithTheGamesDoubleSeparator) {
  const TemporaryFolder folder;
  ASSERT_TRUE(FileUtils::writeValueMap({{"privacy", "1"}}, folder.path() + "/privacy.plist"));
  EXPECT_EQ(FileUtils::readValueMap(folder.path() + "privacy.plist"), (ValueMap{{"privacy", "1"}}));
  EXPECT_EQ(folder.names(), std::vector<std::string>{"privacy.plist"});
}

TEST(WriteValueMap, FailsIntoAMissingFolderAndCreatesNothing) {
  const TemporaryFolder folder;
  EXPECT_FALSE(FileUtils::writeValueMap({{"a", 1}}, folder.path() + "missing/list.plist"));
  EXPECT_TRUE(folder.names().empty());
}

TEST(WriteValueMap, FailsWhereTheFolderIsAFile) {
  const TemporaryFolder folder;
  writeBytes(folder.path() + "file", "x");
  EXPECT_FALSE(FileUtils::writeValueMap({{"a", 1}}, folder.path() + "file/list.plist"));
  EXPECT_EQ(folder.names(), std::vector<std::string>{"file"});
}

TEST(WriteValueMap, FailedReplaceRemovesTheTemporaryFile) {
  // The rename onto a folder fails after the temporary file has been written.
  const TemporaryFolder folder;
  std::filesystem::create_directories(folder.path() + "IniQuillory.plist/inside");
  EXPECT_FALSE(FileUtils::writeValueMap({{"a", 1}}, folder.path() + "IniQuillory.plist"));
  EXPECT_EQ(folder.names(), std::vector<std::string>{"IniQuillory.plist"});
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "IniQuillory.plist/inside"));
}

// The callers go on without looking at the result, so the reason is told, once per path and cause.
TEST(WriteValueMap, AFailureIsToldOnceWithThePathAndTheReason) {
  const TemporaryFolder folder;
  std::vector<LogLine> lines;
  setLogSink([&](const LogLine& line) { lines.push_back(line); });
  const std::string path = folder.path() + "privacy.plist";
  std::filesystem::create_directory(path);
  EXPECT_FALSE(FileUtils::writeValueMap({{"privacy", "1"}}, path));
  EXPECT_FALSE(FileUtils::writeValueMap({{"privacy", "1"}}, path));
  EXPECT_FALSE(FileUtils::writeValueMap({{"a", 1}}, folder.path() + "missing/list.plist"));
  setLogSink({});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].notice);
  EXPECT_EQ(lines[0].text, "cannot save " + path + ": a folder stands in its place");
  EXPECT_EQ(lines[1].text, "cannot save " + folder.path() + "missing/list.plist: No such file or directory");
}

TEST(RemoveStaleTemporaryFiles, RemovesOnlyOurOwnOlderThanAMinute) {
  const TemporaryFolder folder;
  const auto now = std::filesystem::file_time_type::clock::now();
  const struct {
    std::string name;
    std::chrono::seconds age;
    bool stays;
  } files[] = {
      {".IniQuillory.plist.tmp-a1B2c3", std::chrono::seconds(120), false},
      {".privacy.plist.tmp-Zz9yX8", std::chrono::seconds(3600), false},
      {".IniQuillory.plist.tmp-q1w2e3", std::chrono::seconds(5), true},  // a save under way
      {"IniQuillory.plist", std::chrono::seconds(3600), true},
      {"notes.tmp-a1B2c3", std::chrono::seconds(3600), true},  // not hidden: not ours
      {".other.tmp-short", std::chrono::seconds(3600), true},  // not mkstemp's six letters
  };
  for (const auto& file : files) {
    writeBytes(folder.path() + file.name, "x");
    std::filesystem::last_write_time(folder.path() + file.name, now - file.age);
  }
  FileUtils::removeStaleTemporaryFiles(folder.path());
  for (const auto& file : files) EXPECT_EQ(std::filesystem::exists(folder.path() + file.name), file.stays) << file.name;
}

TEST(WriteValueMap, FailsForAPathWithoutAFileName) {
  const TemporaryFolder folder;
  EXPECT_FALSE(FileUtils::writeValueMap({{"a", 1}}, folder.path()));
  EXPECT_TRUE(folder.names().empty());
}

}  // namespace
}  // namespace engine
