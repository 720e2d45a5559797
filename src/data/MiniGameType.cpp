#include "data/MiniGameType.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 15> kNames = {
    "Choice", "Collect",     "Find",    "LineUp",      "Mugshot",    "Photo",  "Puzzle",   "RevealBrush",
    "Scan",   "ScanSuspect", "Witness", "LieDetector", "AnalyseDNA", "Rotate", "DrawBody",
};

}  // namespace

std::string MiniGameTypeName(MiniGameType type) {
  const int value = static_cast<int>(type);
  if (value < 0 || value >= static_cast<int>(kNames.size())) return std::to_string(value);
  return std::string(kNames[static_cast<size_t>(value)]);
}

std::optional<MiniGameType> MiniGameTypeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<MiniGameType>(i);
  }
  return std::nullopt;
}
