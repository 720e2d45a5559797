#pragma once
// What a mugshot rebuilds: a suspect's face, a weapon, a DNA print or a fingerprint. The
// value picks the catalogue of candidate pictures, the backgrounds and the tints.
#include <cstdint>
#include <string>

enum class MugshotType : int32_t {
  Face = 0,
  Weapon = 1,
  DNA = 2,
  Fingerprint = 3,
};

// "Face", "Weapon", "DNA", "Fingerprint"; the decimal value for a number outside the enumeration.
std::string MugshotTypeName(MugshotType type);
