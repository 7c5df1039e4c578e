/*
 * Checks the file helpers against real temporary folders: finding and making the writable folder,
 * testing for files, reading and writing value maps, and clearing out old temporary files. A map
 * is saved by writing a temporary file beside the target and renaming it over the target, so the
 * tests list the folder afterwards to show that nothing extra is left. Failures come back as false
 * or an empty map, and the reason for a failed save goes to the log sink. TemporaryFolder's path
 * ends in a separator, so names are appended to it directly.
 */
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
#include "engine/platform/Services.h"

namespace engine {
namespace {

using engine::testing::readBytes;
using engine::testing::TemporaryFolder;
using engine::testing::writeBytes;

// The host names the folder; the engine adds the separator and makes what is missing.
TEST(WritablePath, IsTheHostsFolderMadeWhenMissing) {
  struct NamedFolder final : SystemService {
    std::string folder;
    std::string writableDirectory() override { return folder; }
    std::time_t calendarTime() override { return 0; }
  };
  const TemporaryFolder folder;
  NamedFolder system;
  // Neither a nor b exists and there is no separator at the end, so both folders have to be made
  // and the slash added.
  system.folder = folder.path() + "a/b";
  Platform::install(nullptr, nullptr, nullptr, nullptr, &system);
  const std::string path = FileUtils::writablePath();
  // The service is a local object installed by address, so it is taken out before it goes out of
  // scope.
  Platform::uninstall();
  EXPECT_EQ(path, folder.path() + "a/b/");
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(FileExists, OnlyForFiles) {
  const TemporaryFolder folder;
  // An empty file still counts as existing.
  writeBytes(folder.path() + "privacy.plist", "");
  EXPECT_TRUE(FileUtils::fileExists(folder.path() + "privacy.plist"));
  EXPECT_FALSE(FileUtils::fileExists(folder.path() + "missing.plist"));
  EXPECT_FALSE(FileUtils::fileExists(folder.path()));
}

TEST(ReadValueMap, NothingFromWhatIsNotAFile) {
  const TemporaryFolder folder;
  // The name looks like a saved map but belongs to a folder, so reading has to give an empty map
  // here just as for a missing path.
  std::filesystem::create_directory(folder.path() + "folder.plist");
  EXPECT_TRUE(FileUtils::readValueMap(folder.path() + "missing.plist").empty());
  EXPECT_TRUE(FileUtils::readValueMap(folder.path() + "folder.plist").empty());
}

TEST(WriteValueMap, ReplacesAnEarlierFileAndLeavesNoTemporaryFile) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "IniQuillory.plist";
  // Neither a property list nor short: old text left behind after the new content would spoil the
  // read that follows.
  writeBytes(path, "an earlier file, much longer than what replaces it ........................");
  ASSERT_TRUE(FileUtils::writeValueMap({{"strTotal", 3}}, path));
  EXPECT_EQ(FileUtils::readValueMap(path), (ValueMap{{"strTotal", 3}}));
  ASSERT_TRUE(FileUtils::writeValueMap({{"strTotal", 4}}, path));
  EXPECT_EQ(FileUtils::readValueMap(path), (ValueMap{{"strTotal", 4}}));
  EXPECT_EQ(folder.names(), std::vector<std::string>{"IniQuillory.plist"});
}

TEST(WriteValueMap, PathWithTheGamesDoubleSeparator) {
  const TemporaryFolder folder;
  // The folder path already ends in a separator, so this one has two in a row. The file is then
  // found under the path with one.
  ASSERT_TRUE(FileUtils::writeValueMap({{"privacy", "1"}}, folder.path() + "/privacy.plist"));
  EXPECT_EQ(FileUtils::readValueMap(folder.path() + "privacy.plist"), (ValueMap{{"privacy", "1"}}));
  EXPECT_EQ(folder.names(), std::vector<std::string>{"privacy.plist"});
}

TEST(WriteValueMap, FailsIntoAMissingFolderAndCreatesNothing) {
  const TemporaryFolder folder;
  // Saving does not make missing folders, unlike writablePath.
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
  // The inner folder is there to show that a failed save leaves the contents of whatever blocks it
  // untouched.
  std::filesystem::create_directories(folder.path() + "IniQuillory.plist/inside");
  EXPECT_FALSE(FileUtils::writeValueMap({{"a", 1}}, folder.path() + "IniQuillory.plist"));
  EXPECT_EQ(folder.names(), std::vector<std::string>{"IniQuillory.plist"});
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "IniQuillory.plist/inside"));
}

// The callers go on without looking at the result, so the reason is told, once per path and cause.
TEST(WriteValueMap, AFailureIsToldOnceWithThePathAndTheReason) {
  const TemporaryFolder folder;
  std::vector<LogLine> lines;
  // The sink writes into a local vector, so it has to be reset before this test returns.
  setLogSink([&](const LogLine& line) { lines.push_back(line); });
  const std::string path = folder.path() + "privacy.plist";
  std::filesystem::create_directory(path);
  EXPECT_FALSE(FileUtils::writeValueMap({{"privacy", "1"}}, path));
  EXPECT_FALSE(FileUtils::writeValueMap({{"privacy", "1"}}, path));
  EXPECT_FALSE(FileUtils::writeValueMap({{"a", 1}}, folder.path() + "missing/list.plist"));
  // Reset ahead of the ASSERT below, which returns from the test at once when it fails.
  setLogSink({});
  // Three saves fail but two lines are logged: the first two share path and cause, while the third
  // has a different path.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].notice);
  EXPECT_EQ(lines[0].text, "cannot save " + path + ": a folder stands in its place");
  EXPECT_EQ(lines[1].text, "cannot save " + folder.path() + "missing/list.plist: No such file or directory");
}

TEST(RemoveStaleTemporaryFiles, RemovesOnlyOurOwnOlderThanAMinute) {
  const TemporaryFolder folder;
  // Read once, so all the ages are measured from the same moment.
  const auto now = std::filesystem::file_time_type::clock::now();
  // The age is how long ago the file was last changed, and stays tells whether it must survive the
  // clean-up. A file goes when it has the hidden name, the .tmp- part with six characters after
  // it, and an age over a minute.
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
    // Set after writing, since the write itself would put the time back to the present.
    std::filesystem::last_write_time(folder.path() + file.name, now - file.age);
  }
  FileUtils::removeStaleTemporaryFiles(folder.path());
  for (const auto& file : files) EXPECT_EQ(std::filesystem::exists(folder.path() + file.name), file.stays) << file.name;
}

TEST(WriteValueMap, FailsForAPathWithoutAFileName) {
  const TemporaryFolder folder;
  // The path ends in the separator, so there is no name to save under and no temporary file may
  // appear either.
  EXPECT_FALSE(FileUtils::writeValueMap({{"a", 1}}, folder.path()));
  EXPECT_TRUE(folder.names().empty());
}

}  // namespace
}  // namespace engine
