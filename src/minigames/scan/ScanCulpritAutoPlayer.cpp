#include "minigames/scan/ScanCulpritAutoPlayer.h"

#include "game/AutoPlayFinger.h"
#include "minigames/scan/ScanCulpritMinigamePanel.h"
#include "platform/ui/RectTransform.h"

namespace {

// Frames of the sweep: the scanner picked up where it lies, over the left suspect, over the
// right one and back, then let go off the suspects (so lifting chooses nobody, and the
// scanner is not lying on a suspect's button the next time it is picked up).
constexpr int kSweepFrames = 60;

}  // namespace

ScanCulpritAutoPlayer::ScanCulpritAutoPlayer(ScanCulpritMinigameManager& manager, bool chooseGuilty, int fingerId)
    : m_manager(manager), m_chooseGuilty(chooseGuilty), m_fingerId(fingerId) {}

void ScanCulpritAutoPlayer::Restart(bool chooseGuilty) {
  m_chooseGuilty = chooseGuilty;
  m_frame = 0;
}

std::optional<glm::vec2> ScanCulpritAutoPlayer::SuspectOnScreen(bool left) const {
  ScanCulpritMinigamePanel* panel = ScanCulpritMinigameManager::attachedUI->get();
  if (!panel) return std::nullopt;
  Tarvel::UI::PushButton* button = left ? panel->m_firstSuspectButton.get() : panel->m_secondSuspectButton.get();
  auto* rect = button ? dynamic_cast<platform::RectTransform*>(&button->transform()) : nullptr;
  if (!rect) return std::nullopt;
  const auto corners = rect->GetWorldCorners();
  return glm::vec2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
}

bool ScanCulpritAutoPlayer::Play(platform::InputSystem& input) {
  ScanCulpritMinigameManager* manager = m_manager.get();
  if (!manager) return false;
  if (!manager->gameObject().activeInHierarchy()) return true;
  const std::optional<glm::vec2> left = SuspectOnScreen(true);
  const std::optional<glm::vec2> right = SuspectOnScreen(false);
  if (!left || !right) return false;
  const int frame = m_frame++;
  if (frame == 0) {
    if (!m_manager->m_scannerTransform) return false;
    m_start = AutoPlayFinger::ScreenOf(glm::vec2(m_manager->m_scannerTransform->position()));
    input.InjectPointerDown(m_fingerId, m_start);
  } else if (frame < kSweepFrames) {
    const int third = kSweepFrames / 3;
    const glm::vec2 legs[] = {m_start, *left, *right, m_start};
    const int leg = frame / third;
    const float t = static_cast<float>(frame % third) / static_cast<float>(third);
    input.InjectPointerMove(m_fingerId, legs[leg] + (legs[leg + 1] - legs[leg]) * t);
  } else if (frame == kSweepFrames) {
    input.InjectPointerUp(m_fingerId, m_start);
  } else {
    const bool tapLeft = manager->m_isLeftSuspect == m_chooseGuilty;
    const glm::vec2 at = tapLeft ? *left : *right;
    if (frame == kSweepFrames + 1) {
      input.InjectPointerDown(m_fingerId, at);
    } else {
      input.InjectPointerUp(m_fingerId, at);
      return false;
    }
  }
  return true;
}
