#pragma once
// What the brush reveals: fingerprints (dark powder) or DNA traces. The value picks the
// panel's title and the minigame's name in analytics and missions.
#include <cstdint>
#include <string>

enum class BrushType : int32_t {
  Fingerprint = 0,
  DNA = 1,
};

// "Fingerprint" or "DNA"; the decimal value for a number outside the enumeration.
std::string BrushTypeName(BrushType type);
