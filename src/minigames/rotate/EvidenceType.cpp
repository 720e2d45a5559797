#include "minigames/rotate/EvidenceType.h"

std::string EvidenceTypeName(EvidenceType type) {
  switch (type) {
    case EvidenceType::Fingerprint:
      return "Fingerprint";
    case EvidenceType::DNA:
      return "DNA";
  }
  return std::to_string(static_cast<int32_t>(type));
}
