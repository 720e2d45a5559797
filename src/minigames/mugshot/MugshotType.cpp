#include "minigames/mugshot/MugshotType.h"

std::string MugshotTypeName(MugshotType type) {
  switch (type) {
    case MugshotType::Face:
      return "Face";
    case MugshotType::Weapon:
      return "Weapon";
    case MugshotType::DNA:
      return "DNA";
    case MugshotType::Fingerprint:
      return "Fingerprint";
  }
  return std::to_string(static_cast<int32_t>(type));
}
