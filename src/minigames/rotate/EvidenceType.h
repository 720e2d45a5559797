#pragma once
// What the rotate minigame's hidden trace is.
#include <cstdint>
#include <string>

enum class EvidenceType : int32_t {
  Fingerprint = 0,
  DNA = 1,
};

// "Fingerprint", "DNA"; the decimal value for a number outside the enumeration.
std::string EvidenceTypeName(EvidenceType type);
