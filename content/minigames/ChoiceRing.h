#pragma once
// The mark of a choice on a minigame's screen: a gold ring that opens where the finger chose
// and fades out (the suspect, the candidate).
#include <memory>

namespace platform {
class Prefab;
class Transform;
}  // namespace platform

namespace content {

class ChoiceRing {
 public:
  static constexpr float kSeconds = 0.4f;

  // The ring's template, made under `panel` with the side `side` (design units).
  static std::shared_ptr<platform::Prefab> Prefab(platform::Transform& panel, float side);
};

}  // namespace content
