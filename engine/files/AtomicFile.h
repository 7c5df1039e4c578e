#pragma once

#include <string>
#include <string_view>

namespace engine {

// Replaces the file at the path with the bytes in one step: they go to a hidden temporary file
// beside it (".name.tmp-XXXXXX"), which is flushed to the disk and then renamed over the path.
// A crash or a full disk leaves the earlier file or none. False when the file was not replaced;
// the temporary file is then removed, and `whyNot`, when given, says why.
bool replaceFile(const std::string& path, std::string_view bytes, std::string* whyNot = nullptr);

// Whether a name in a folder is one of replaceFile's temporary files.
bool isReplacementTemporary(std::string_view name);

}  // namespace engine
