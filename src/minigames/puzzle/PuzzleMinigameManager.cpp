#include "minigames/puzzle/PuzzleMinigameManager.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "game/CurrentSettings.h"
#include "game/FXManager.h"
#include "game/InputManager.h"
#include "platform/anim/TransformTweens.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "ui/Vibration.h"

std::string PuzzleMinigameManager::GetMinigameType() { return MiniGameTypeName(MiniGameType::Puzzle); }

void PuzzleMinigameManager::Init(int32_t stepIndex) {
  AMinigameManager::Init(stepIndex);
  if (PuzzleMinigamePanel* panel = attachedUI->get()) panel->Init();
}

// No timer: the finger alone drives the step. While the fader covers the screen the player
// cannot see the pieces, so the finger is not read then.
void PuzzleMinigameManager::UpdateManager() {
  if (*FXManager::IsFading) return;
  if (!InputManager::isMoving()) {
    Release();
  } else if (!m_selectedPart) {
    // A touch picks at most once: pressing beside the pieces and sliding onto one picks nothing.
    if (!m_click) Pick();
  } else {
    Drag(*m_selectedPart);
  }
}

void PuzzleMinigameManager::Release() {
  if (platform::Transform* part = m_selectedPart.get()) {
    if (glm::length(part->localPosition()) < CurrentSettings::Game().snappingDistance) {
      Snap(*part);
    } else {
      Drop(*part);
    }
  }
  m_click = false;
  m_selectedPart = nullptr;
}

// In its place for good: no tag and no collider, so it can no longer be picked.
void PuzzleMinigameManager::Snap(platform::Transform& part) {
  part.SetLocalPosition({0.0f, 0.0f, kSnappedDepth});
  if (m_partSnapFX) {
    if (platform::GameObject* fx = platform::Instantiate(m_partSnapFX)) {
      fx->transform().SetPosition(part.parent() ? part.parent()->position() : part.position());
    }
  }
  platform::DOKill(part);
  platform::DOScale(part, 1.0f, kSnapSeconds);
  m_parts.erase(std::remove(m_parts.begin(), m_parts.end(), platform::Ref<platform::Transform>(&part)), m_parts.end());
  part.gameObject().tag = "Untagged";
  if (auto* collider = part.GetComponent<platform::Collider2D>()) collider->SetEnabled(false);
  if (m_parts.empty()) Finish(true, 0.0f);
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::match, false);
}

// Too far from its place: it settles where it was let go.
void PuzzleMinigameManager::Drop(platform::Transform& part) {
  platform::DOKill(part);
  platform::DOScale(part, 1.0f, kDropSeconds);
  glm::vec3 position = part.position();
  position.z += kLiftDepth;
  part.SetPosition(position);
}

void PuzzleMinigameManager::Pick() {
  const platform::RaycastHit2D hit =
      platform::Physics2D::Raycast(InputManager::cursorPosition(), glm::vec2(0.0f), INFINITY);
  platform::Transform* part = hit ? &hit.collider->transform() : nullptr;
  if (part && part->gameObject().CompareTag(kPartTag) && IsLoose(part)) {
    Vibration::Play(platform::HapticImpact::Light);
    m_selectedPart = part;
    glm::vec3 position = part->position();
    m_selectedOffset = glm::vec2(position.x, position.y) - hit.point;
    platform::DOKill(*part);
    platform::DOScale(*part, kLiftedScale, kLiftSeconds);
    position.z -= kLiftDepth;
    part->SetPosition(position);
  }
  m_click = true;
}

void PuzzleMinigameManager::Drag(platform::Transform& part) {
  const glm::vec2 to = InputManager::cursorPosition() + m_selectedOffset;
  part.SetPosition({std::clamp(to.x, -kMaxX, kMaxX), std::clamp(to.y, -kMaxY, kMaxY), part.position().z});
}

bool PuzzleMinigameManager::IsLoose(const platform::Transform* part) const {
  return std::any_of(m_parts.begin(), m_parts.end(), [part](const auto& loose) { return loose.get() == part; });
}
