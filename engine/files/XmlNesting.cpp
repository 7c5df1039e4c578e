#include "engine/files/XmlNesting.h"

#include <cstddef>

namespace engine {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// One past the closer that ends a construct, searched from `from`; npos when there is none.
std::size_t pastCloser(std::string_view xml, std::size_t from, std::string_view closer) {
  const std::size_t found = xml.find(closer, from);
  return found == npos ? npos : found + closer.size();
}

// One past the '>' that ends a tag or declaration, searched from `from`; a quoted '>' does not
// end it. npos when it never ends, or when a declaration opens an internal subset ('[').
std::size_t pastMarkup(std::string_view xml, std::size_t from, bool refuseSubset) {
  char quote = 0;
  for (std::size_t at = from; at < xml.size(); ++at) {
    const char c = xml[at];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return at + 1;
    } else if (c == '[' && refuseSubset) {
      return npos;
    }
  }
  return npos;
}

bool opensContainer(std::string_view tagName) { return tagName.starts_with("dict") || tagName.starts_with("array"); }

bool closesContainer(std::string_view tagName) { return tagName == "dict" || tagName == "array"; }

int openingsWithin(std::string_view text) {
  int openings = 0;
  for (std::size_t at = text.find('<'); at != npos; at = text.find('<', at + 1)) {
    if (opensContainer(text.substr(at + 1))) ++openings;
  }
  return openings;
}

}  // namespace

bool xmlNestingWithin(std::string_view xml, int maxDepth) {
  int depth = 0;
  for (std::size_t at = xml.find('<'); at != npos; at = xml.find('<', at)) {
    const std::string_view rest = xml.substr(at);
    std::size_t bodyFrom = at + 1;
    std::size_t end = npos;
    int change = 0;
    if (rest.starts_with("<!--")) {
      end = pastCloser(xml, at + 4, "-->");
    } else if (rest.starts_with("<![CDATA[")) {
      end = pastCloser(xml, at + 9, "]]>");
    } else if (rest.starts_with("<?")) {
      end = pastCloser(xml, at + 2, "?>");
    } else if (rest.starts_with("<!")) {
      end = pastMarkup(xml, at + 2, true);
    } else {
      const bool closing = rest.starts_with("</");
      const std::size_t nameFrom = at + (closing ? 2 : 1);
      const std::size_t nameEnd = xml.find_first_of(" \t\r\n/>", nameFrom);
      if (nameEnd == npos) return false;
      const std::string_view name = xml.substr(nameFrom, nameEnd - nameFrom);
      end = pastMarkup(xml, nameEnd, false);
      const bool selfClosing = end != npos && xml[end - 2] == '/';
      if (closing && closesContainer(name)) change = -1;
      if (!closing && !selfClosing && opensContainer(name)) change = 1;
      bodyFrom = nameEnd;
    }
    if (end == npos) return false;
    depth += openingsWithin(xml.substr(bodyFrom, end - bodyFrom)) + change;
    // Stray closing tags must not make room for deeper nesting further on.
    if (depth < 0) depth = 0;
    if (depth > maxDepth) return false;
    at = end;
  }
  return true;
}

}  // namespace engine
