/*
 * Plays one button tap over several frames. Start presses, then the owner calls Update once per
 * frame while busy() holds: the first call lifts the finger, the second frees it for another tap.
 */
#include "minigames/identification/ButtonTapFinger.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"

namespace {

platform::InputSystem* Pointer() { return platform::Engine::Find<platform::InputSystem>(); }

}  // namespace

bool ButtonTapFinger::Start(const platform::Component& button) {
  const std::optional<glm::vec2> centre = ScreenCentre(button);
  platform::InputSystem* input = Pointer();
  // Failing here leaves the phase alone, so the finger does not become busy and the caller can try
  // again later.
  if (!centre || !input) return false;
  m_at = *centre;
  input->InjectPointerDown(m_fingerId, m_at);
  m_phase = Phase::Down;
  return true;
}

void ButtonTapFinger::Update() {
  switch (m_phase) {
    case Phase::Down:
      if (platform::InputSystem* input = Pointer()) input->InjectPointerUp(m_fingerId, m_at);
      // Counted at the lift, so a tap still held down is not yet in taps().
      ++m_taps;
      m_phase = Phase::Lifted;
      break;
    case Phase::Lifted:
      m_phase = Phase::Idle;
      break;
    case Phase::Idle:
      break;
  }
}

std::optional<glm::vec2> ButtonTapFinger::ScreenCentre(const platform::Component& ui) {
  const auto* rect = dynamic_cast<const platform::RectTransform*>(&ui.transform());
  if (!rect) return std::nullopt;
  const auto corners = rect->GetWorldCorners();
  return glm::vec2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
}

bool ButtonTapFinger::Opened(const std::vector<platform::Ref<RectTransformSizeLerp>>& lerps) {
  for (const auto& lerp : lerps) {
    // One entry that is gliding or not at index 1 is enough to refuse; unset entries are passed
    // over, and an empty list counts as opened.
    if (lerp && (lerp->currentIndex() != 1 || lerp->IsInLerp())) return false;
  }
  return true;
}
