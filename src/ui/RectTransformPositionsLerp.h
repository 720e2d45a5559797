#pragma once
// Glides a UI rectangle between stored anchored positions (a bar sliding in and out, a
// card strip bringing card k into view). Each frame the rectangle covers a share of the
// remaining way, so it slows as it arrives, then snaps onto the target.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

class RectTransformPositionsLerp : public platform::Behaviour {
 public:
  // set by content
  platform::Ref<platform::RectTransform> m_rect;
  std::vector<glm::vec2> m_poses;
  float m_damp = 3.0f;                  // share of the remaining way per second
  float m_minOffsetToValidate = 0.05f;  // closer than this counts as arrived

  // Heads for position `index`: at once, or gliding while the object is shown.
  void SetPos(int index, bool instant);

  bool isInLerp() const { return m_isInLerp; }
  int currentIndex() const { return m_currentIndex; }

 private:
  platform::Coroutine MoveSequence();

  float m_currentOffset = 999.0f;
  int m_currentIndex = -1;
  bool m_isInLerp = false;
};
