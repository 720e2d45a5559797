#pragma once
// The fifteen kinds of minigame a case step can be. The name of a value is the minigame's
// identity in text form: analytics send it and the daily missions compare it.
#include <optional>
#include <string>
#include <string_view>

enum class MiniGameType {
  Choice = 0,
  Collect = 1,
  Find = 2,
  LineUp = 3,
  Mugshot = 4,
  Photo = 5,
  Puzzle = 6,
  RevealBrush = 7,
  Scan = 8,
  ScanSuspect = 9,
  Witness = 10,
  LieDetector = 11,
  AnalyseDNA = 12,
  Rotate = 13,
  DrawBody = 14,
};

// "Scan", "LieDetector", ...; the decimal value for a number outside the enumeration.
std::string MiniGameTypeName(MiniGameType type);
// The value whose name is exactly `name`, or none.
std::optional<MiniGameType> MiniGameTypeFromName(std::string_view name);
