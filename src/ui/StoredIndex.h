#pragma once
// The glides and hooks are driven by index into lists that the layouts fill. An index that
// names no stored entry is a layout mistake: it is logged and the call changes nothing,
// rather than reading past the list.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace Tarvel::Helpers {

inline bool IsStoredIndex(std::size_t count, int index, std::string_view owner) {
  if (index >= 0 && static_cast<std::size_t>(index) < count) return true;
  platform::Log::Error(std::string(owner) + " - no entry at index " + std::to_string(index) + " (" +
                       std::to_string(count) + " stored)");
  return false;
}

}  // namespace Tarvel::Helpers
