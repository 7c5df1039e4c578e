// Where the desktop host keeps the game's files: the user's own variable, XDG's, or the home folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/desktop/DataFolder.h"
#include "tests/host/OffscreenHost.h"

namespace {

// Sets the variables that choose the writable folder for one test and puts them back after.
class DataFolderEnvironment : public ::testing::Test {
 protected:
  // A name's index here is also the index of its old value in saved_, so SetUp and TearDown must
  // walk the same list in the same order.
  static constexpr std::array<const char*, 3> kVariables{"QUILLORY_DATA_DIR", "XDG_DATA_HOME", "HOME"};

  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = ::getenv(name);
      // An unset variable is kept as nullopt, apart from one set to the empty string, so TearDown
      // can restore either state. The text is copied because the pointer from getenv need not
      // outlive the unsetenv that follows.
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

  hosttest::TemporaryFolder folder_;
  std::vector<std::optional<std::string>> saved_;
};

// In the variables and the expected path, "@/" stands for the test's own folder.
struct PathCase {
  std::string name;
  // For both variables nullopt leaves the variable unset, while "" sets it to an empty value; the
  // cases cover the two separately.
  std::optional<std::string> own;
  std::optional<std::string> xdgData;
  std::string expected;
};

void PrintTo(const PathCase& testCase, std::ostream* out) { *out << testCase.name; }

class DataFolder : public DataFolderEnvironment, public ::testing::WithParamInterface<PathCase> {
 protected:
  // Cases are built before any test folder exists, so the path is put in here: "@/own/" becomes
  // the folder's path, "/" and "own/". Text without the prefix, such as "relative/data", passes
  // through unchanged.
  std::string inFolder(const std::string& text) const {
    return text.starts_with("@/") ? folder_.path.string() + "/" + text.substr(2) : text;
  }
  void setVariable(const char* name, const std::optional<std::string>& value) const {
    // Nothing is done for nullopt, which relies on SetUp having removed the variable already.
    if (value) ::setenv(name, inFolder(*value).c_str(), 1);
  }
};

// HOME is set in every case, so the last fallback also lands inside the test's folder and not in
// the real home.
TEST_P(DataFolder, FollowsTheUsersVariablesAndEndsInASeparator) {
  ::setenv("HOME", (folder_.path.string() + "/home").c_str(), 1);
  setVariable("QUILLORY_DATA_DIR", GetParam().own);
  setVariable("XDG_DATA_HOME", GetParam().xdgData);
  EXPECT_EQ(desktop::dataFolder(), inFolder(GetParam().expected));
}

// Each case's name becomes the end of its test's name, so names must be unique and hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Environment, DataFolder,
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

}  // namespace
