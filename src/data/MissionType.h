#pragma once
// What a daily mission measures.
#include <optional>
#include <string>
#include <string_view>

enum class MissionType {
  CheckXMinigameCount = 0,
  CheckSpecificFamousCaseIndexXFinished = 1,
  CollectXSoftCurrency = 2,
  CollectXHardCurrency = 3,
  FinishXRegularCase = 4,
  FinishXColdCase = 5,
};

// The value's name (the missions screen uses it as a term key); decimal when out of range.
std::string MissionTypeName(MissionType type);
std::optional<MissionType> MissionTypeFromName(std::string_view name);
