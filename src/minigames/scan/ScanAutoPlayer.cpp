#include "minigames/scan/ScanAutoPlayer.h"

#include <glm/geometric.hpp>

#include "game/AutoPlayFinger.h"
#include "platform/core/GameObject.h"

namespace {

// How far the finger slides in one frame, in pixels: a calm sweep.
constexpr float kSweepPixels = 12.0f;

}  // namespace

ScanAutoPlayer::ScanAutoPlayer(ScanMinigameManager& manager, int fingerId) : m_manager(manager), m_fingerId(fingerId) {}

std::optional<glm::vec3> ScanAutoPlayer::EvidencePosition() const {
  ScanMinigameManager* manager = m_manager.get();
  if (!manager) return std::nullopt;
  for (platform::Transform* child : manager->transform().children()) {
    if (child->gameObject().CompareTag(Scanner::kEvidenceTag)) return child->position();
  }
  return std::nullopt;
}

bool ScanAutoPlayer::Play(platform::InputSystem& input) {
  ScanMinigameManager* manager = m_manager.get();
  Scanner* scanner = manager ? manager->m_scanner.get() : nullptr;
  if (!scanner || !manager->gameObject().activeInHierarchy()) return scanner != nullptr;
  if (scanner->ScanFinished()) {
    if (m_down) input.InjectPointerUp(m_fingerId, m_at);
    m_down = false;
    return false;
  }
  const std::optional<glm::vec3> evidence = EvidencePosition();
  if (!evidence) return false;
  if (!m_down) {
    // Picks the scanner up where it lies.
    m_at = AutoPlayFinger::ScreenOf(glm::vec2(scanner->transform().position()));
    input.InjectPointerDown(m_fingerId, m_at);
    m_down = true;
    return true;
  }
  // The scanner's middle over the evidence puts its window, just above, on it too.
  const glm::vec2 way = AutoPlayFinger::ScreenOf(glm::vec2(*evidence)) - m_at;
  if (glm::length(way) > 0.5f) {
    m_at += glm::length(way) > kSweepPixels ? glm::normalize(way) * kSweepPixels : way;
    input.InjectPointerMove(m_fingerId, m_at);
  }
  return true;
}
