#pragma once
// Fades a canvas group in or out at a constant speed (a popup's backdrop, a hint), and
// tells its owner once a fade out is complete.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"

class CanvasGroupFade : public platform::Behaviour {
 public:
  // Called when a fade out reaches alpha 0 (optional).
  std::function<void()> onHideAction;

  // set by content (the group on this object when none is given)
  platform::Ref<platform::CanvasGroup> m_canvasGroup;
  float m_fadeSpeed = 1.0f;  // alpha units per second

  // Shown (alpha 1) or hidden (alpha 0), at once or fading while the object is active.
  void SetAlpha(bool visible, bool instant);

  bool isInLerp() const { return m_isInLerp; }

  void Awake() override;

 private:
  platform::Coroutine FadeSequence();

  bool m_isInLerp = false;
  float m_targetAlpha = 0.0f;
  bool m_visible = false;
};
