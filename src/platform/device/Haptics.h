#pragma once
// Haptic feedback: the short impacts that buttons and minigames play.
#include <string_view>

namespace platform {

enum class HapticImpact { Light, Medium, Heavy };

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Play(HapticImpact impact) = 0;

  static std::string_view Name(HapticImpact impact) {
    switch (impact) {
      case HapticImpact::Light:
        return "light";
      case HapticImpact::Medium:
        return "medium";
      case HapticImpact::Heavy:
        return "heavy";
    }
    return "unknown";
  }
};

}  // namespace platform
