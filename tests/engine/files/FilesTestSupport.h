/*
 * Helpers for tests that work on real files. A TemporaryFolder creates a directory, tests append a
 * file name to its path, readBytes and writeBytes move the content unchanged, and names() shows
 * what was left there. PrintTo sits beside Value in namespace engine because googletest finds it
 * through argument-dependent lookup; elsewhere it would go unnoticed and failures would show raw
 * memory.
 */
#pragma once

// What the file tests share: a private temporary folder, whole-file reading and writing, and a
// readable printout of values for failure messages.

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

inline void PrintTo(const Value& value, std::ostream* out) {
  switch (value.type()) {
    case Value::Type::None:
      *out << "None";
      return;
    case Value::Type::Int:
      *out << "Int(" << value.asString() << ")";
      return;
    case Value::Type::Double:
      *out << "Double(" << value.asString() << ")";
      return;
    case Value::Type::Bool:
      *out << value.asString();
      return;
    case Value::Type::String:
      *out << '"' << value.asString() << '"';
      return;
    case Value::Type::Data:
      *out << "Data(" << value.asData().size() << " bytes)";
      return;
    // A Date's own asString() is empty, so its number goes into a plain Value first.
    case Value::Type::Date:
      *out << "Date(" << Value(value.asDate()).asString() << ")";
      return;
    case Value::Type::Array:
      *out << '[';
      for (const Value& item : value.asVector()) {
        PrintTo(item, out);
        *out << ' ';
      }
      *out << ']';
      return;
    case Value::Type::Map:
      *out << '{';
      for (const auto& [key, item] : value.asMap()) {
        *out << key << ": ";
        PrintTo(item, out);
        *out << ' ';
      }
      *out << '}';
      return;
  }
}

}  // namespace engine

namespace engine::testing {

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillory-files-XXXXXX").string();
    // mkdtemp overwrites the X's in the buffer it gets, so it needs a mutable string.
    path_ = std::string(::mkdtemp(pattern.data())) + "/";
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing; an exception leaving a
    // destructor would end the test program.
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the directory while the other object still uses it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  // Ends in '/'.
  const std::string& path() const { return path_; }

  // The names in the folder, sorted; shows any temporary file left behind.
  std::vector<std::string> names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no fixed order, and tests compare the result with a literal list.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string path_;
};

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that can't be opened gives an empty string, just like an empty file.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  // The unnamed stream is closed at the end of the statement, so the next line can already read
  // the file.
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string fixturePath(const std::string& name) { return QUILLORY_FILES_FIXTURES + name; }

}  // namespace engine::testing
