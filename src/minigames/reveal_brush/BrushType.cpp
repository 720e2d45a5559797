#include "minigames/reveal_brush/BrushType.h"

std::string BrushTypeName(BrushType type) {
  switch (type) {
    case BrushType::Fingerprint:
      return "Fingerprint";
    case BrushType::DNA:
      return "DNA";
  }
  return std::to_string(static_cast<int32_t>(type));
}
