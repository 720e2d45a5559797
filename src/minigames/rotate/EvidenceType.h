#pragma once
// What the rotate minigame's hidden trace is.
#include <cstdint>

enum class EvidenceType : int32_t {
  Fingerprint = 0,
  DNA = 1,
};
