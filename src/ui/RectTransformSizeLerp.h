#pragma once
// Opens and closes a bar or a block by gliding its UI rectangle between stored sizes by
// index (every minigame panel's title bar and clue blocks, the collection's page dots).
// Each frame the size covers a share of the remaining way; only the height decides
// arrival, then the size snaps onto the target and the owner is told.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

class RectTransformSizeLerp : public platform::Behaviour {
 public:
  // set by content (the rectangle of this object when none is given)
  platform::Ref<platform::RectTransform> m_rect;
  std::vector<glm::vec2> m_sizes;
  float m_damp = 3.0f;                 // share of the remaining way per second
  float m_minOffsetToValidate = 0.5f;  // height difference that counts as arrived

  // Called when a glide has arrived (optional).
  std::function<void()> OnLerpDoneAction;

  // Heads for size `index`, at once or gliding.
  void SetPos(int index, bool instant);
  bool IsInLerp() const { return m_isInLerp; }
  // The bar or block shows: it has some width or height.
  bool IsVisible() const;

  int currentIndex() const { return m_currentIndex; }

  void Awake() override;

 private:
  platform::Coroutine GlideSequence();

  float m_currentYOffset = 999.0f;
  int m_currentIndex = -1;
  bool m_isInLerp = false;
};
