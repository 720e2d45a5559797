#pragma once
// What the scanner looks for in the crime scene: a fingerprint, a DNA trace or the weapon.
// The value picks the panel's title and the minigame's name in analytics and missions.
#include <cstdint>
#include <string>

enum class ScanType : int32_t {
  Fingerprint = 0,
  DNA = 1,
  Weapon = 2,
};

// "Fingerprint", "DNA", "Weapon"; the decimal value for a number outside the enumeration.
std::string ScanTypeName(ScanType type);
