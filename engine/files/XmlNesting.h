#pragma once

#include <string_view>

namespace engine {

// Whether no <dict> or <array> of an XML property list lies more than maxDepth levels deep.
// libplist frees its trees recursively, so nesting is bounded on the bytes before it builds one.
// The scan reads tags, comments, CDATA, processing instructions and declarations as libplist does;
// where it cannot be sure it errs towards deeper: an opening tag inside skipped text still counts,
// and an unterminated construct or a declaration with an internal subset is refused outright.
bool xmlNestingWithin(std::string_view xml, int maxDepth);

}  // namespace engine
