#include "minigames/reveal_brush/RevealBrushAutoPlayer.h"

#include <cmath>

#include "platform/render/Camera.h"

namespace {

// The circles the brush draws over a trace: well inside the reach of its tip.
constexpr float kCircleRadius = 0.2f;
constexpr float kCircleStep = 0.6f;  // radians per frame

}  // namespace

RevealBrushAutoPlayer::RevealBrushAutoPlayer(RevealBrushMinigameManager& manager, int fingerId)
    : m_manager(manager), m_fingerId(fingerId) {}

bool RevealBrushAutoPlayer::Play(platform::InputSystem& input) {
  // Nothing to dust before the step has laid out its traces.
  RevealBrushMinigameManager* manager = m_manager.get();
  if (!manager) return false;
  if (manager->fingerprints().empty()) return true;
  const std::optional<glm::vec3> target = NextBrushPosition();
  if (!target) {
    if (m_down) input.InjectPointerUp(m_fingerId, m_last);
    m_down = false;
    return false;
  }
  const float angle = kCircleStep * static_cast<float>(m_frame++);
  const glm::vec3 circling = *target + kCircleRadius * glm::vec3(std::cos(angle), std::sin(angle), 0.0f);
  const std::optional<glm::vec2> screen = ToScreen(circling);
  if (!screen) return true;
  if (m_down) {
    input.InjectPointerMove(m_fingerId, *screen);
  } else {
    input.InjectPointerDown(m_fingerId, *screen);
    m_down = true;
  }
  m_last = *screen;
  return true;
}

std::optional<glm::vec3> RevealBrushAutoPlayer::NextBrushPosition() const {
  RevealBrushMinigameManager* manager = m_manager.get();
  if (!manager) return std::nullopt;
  const glm::vec3 body = manager->m_brushContainer ? manager->m_brushContainer->position() : glm::vec3(0.0f);
  const glm::vec3 tip = manager->m_brushDetectionTfm ? manager->m_brushDetectionTfm->position() : body;
  for (const Fingerprint& fingerprint : manager->fingerprints()) {
    if (fingerprint.found || !fingerprint.spriteRenderer) continue;
    const glm::vec3 trace = fingerprint.spriteRenderer->transform().position();
    return glm::vec3(trace.x - (tip.x - body.x), trace.y - (tip.y - body.y), 0.0f);
  }
  return std::nullopt;
}

std::optional<glm::vec2> RevealBrushAutoPlayer::ToScreen(const glm::vec3& world) const {
  platform::Camera* camera = platform::Camera::main();
  if (!camera) return std::nullopt;
  const glm::vec3 screen = camera->WorldToScreenPoint(world);
  return glm::vec2(screen.x, screen.y);
}
