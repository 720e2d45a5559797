#include "data/MissionType.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 6> kNames = {
    "CheckXMinigameCount",  "CheckSpecificFamousCaseIndexXFinished",
    "CollectXSoftCurrency", "CollectXHardCurrency",
    "FinishXRegularCase",   "FinishXColdCase",
};

}  // namespace

std::string MissionTypeName(MissionType type) {
  const int value = static_cast<int>(type);
  if (value < 0 || value >= static_cast<int>(kNames.size())) return std::to_string(value);
  return std::string(kNames[static_cast<size_t>(value)]);
}

std::optional<MissionType> MissionTypeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<MissionType>(i);
  }
  return std::nullopt;
}
