// Feeds arbitrary bytes to the property-list reader; whatever it accepts must be written and read
// back to the same map.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/files/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const engine::ValueMap map = engine::parsePropertyList(bytes);
  if (map.empty()) return 0;
  const std::string written = engine::writePropertyList(map);
  if (written.empty() || engine::parsePropertyList(written) != map) std::abort();
  return 0;
}
