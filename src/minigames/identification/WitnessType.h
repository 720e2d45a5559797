#pragma once
// Who tells the clues of a witness step: a witness of the crime or the player's partner.
#include <cstdint>

enum class WitnessType : int32_t {
  Witness = 0,
  Partner = 1,
};
