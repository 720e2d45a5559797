#include "minigames/scan/ScanType.h"

std::string ScanTypeName(ScanType type) {
  switch (type) {
    case ScanType::Fingerprint:
      return "Fingerprint";
    case ScanType::DNA:
      return "DNA";
    case ScanType::Weapon:
      return "Weapon";
  }
  return std::to_string(static_cast<int32_t>(type));
}
