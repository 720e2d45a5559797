#include "minigames/rotate/RotateMinigameManager.h"

#include <glm/gtc/quaternion.hpp>

#include "game/FXManager.h"
#include "game/InputManager.h"
#include "platform/anim/LoopType.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Transform.h"
#include "platform/io/Localization.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/MaterialRenderer.h"

std::string RotateMinigameManager::GetMinigameType() { return MiniGameTypeName(MiniGameType::Rotate); }

void RotateMinigameManager::Init(int32_t stepIndex) {
  AMinigameManager::Init(stepIndex);
  if (RotateMinigamePanel* panel = attachedUI->get()) panel->Init(ObjectiveText());
}

void RotateMinigameManager::Start() {
  if (platform::GameObject* tuto = m_Tuto.get()) tuto->SetActive(true);
}

std::string RotateMinigameManager::ObjectiveText() const {
  switch (m_evidenceType) {
    case EvidenceType::Fingerprint:
      return platform::Localization::Get("rotate_find_fingerprint");
    case EvidenceType::DNA:
      return platform::Localization::Get("rotate_find_dna");
  }
  return "";
}

// Once the trace is found the object stays still and the sight is no longer asked. While
// the fader covers the screen the player cannot see the object, so the finger is not read.
void RotateMinigameManager::UpdateManager() {
  if (m_Founded) return;
  if (InputManager::isMoving() && !*FXManager::IsFading) Turn();
  TestVisibility();
}

void RotateMinigameManager::Turn() {
  if (platform::GameObject* tuto = m_Tuto.get()) tuto->SetActive(false);
  platform::GameObject* pivot = m_Pivot.get();
  if (!pivot || pivot->transform().childCount() == 0) return;
  const glm::vec2 delta = InputManager::moveDelta();
  m_newRotation = {delta.y * m_speedMultiplier, -delta.x * m_speedMultiplier, m_newRotation.z};
  platform::Transform& axes = pivot->transform();
  platform::Transform& object = *axes.GetChild(0);
  axes.SetLocalEulerAngles(m_newRotation);
  const glm::quat turned = object.rotation();
  axes.SetLocalEulerAngles(m_resetPosition);
  object.SetRotation(turned);
}

void RotateMinigameManager::TestVisibility() {
  const platform::Collider* camera = m_Camera.get();
  const platform::GameObject* trace = m_Fingerprint.get();
  if (!camera || !trace) return;
  if (!platform::Physics::Linecast(camera->transform().position(), trace->transform().position())) {
    if (TraceFacesCamera() && !m_InTimer) m_confirmation = StartCoroutine(ConfirmationSequence());
  } else {
    // Hidden again before the find was final: it does not count.
    if (m_confirmation) StopCoroutine(m_confirmation);
    m_confirmation = {};
    m_InTimer = false;
  }
}

// A ray out of the trace's face (its forward points into the object) meets the camera.
bool RotateMinigameManager::TraceFacesCamera() const {
  const platform::Transform& trace = m_Fingerprint->transform();
  platform::RaycastHit hit;
  return platform::Physics::Raycast(trace.position(), -trace.forward(), hit) && hit.collider.get() == m_Camera.get();
}

platform::Coroutine RotateMinigameManager::ConfirmationSequence() {
  m_InTimer = true;
  co_await platform::WaitForSeconds{kConfirmSeconds};
  m_Founded = true;
  Pulse();
  co_await platform::WaitForSeconds{kPulseToZoomSeconds};
  Zoom();
  co_await platform::WaitForSeconds{kZoomToFinishSeconds};
  Finish(true, 0.0f);
}

// The trace swells and turns green, back and forth for as long as it shows.
void RotateMinigameManager::Pulse() {
  platform::Transform& trace = m_Fingerprint->transform();
  platform::DOScale(trace, trace.localScale() * kPulseScale, kPulseSeconds).SetLoops(-1, platform::LoopType::Yoyo);
  auto* renderer = m_Fingerprint->GetComponent<platform::MaterialRenderer>();
  if (!renderer) return;
  const platform::Ref<platform::MaterialRenderer> shown(renderer);
  platform::Tweens::To<platform::Color>(
      renderer, [shown] { return shown ? shown->material().color() : kFoundColor; },
      [shown](const platform::Color& c) {
        if (shown) shown->material().SetColor(c);
      },
      kFoundColor, kPulseSeconds)
      .SetLoops(-1, platform::LoopType::Yoyo);
}

// The close-up camera turns to the trace and narrows its view onto it.
void RotateMinigameManager::Zoom() {
  platform::Transform& eye = m_Camera->transform();
  platform::DOLookAt(eye, m_Fingerprint->transform().position(), kZoomSeconds);
  auto* camera = m_Camera->GetComponent<platform::Camera>();
  if (!camera) return;
  const platform::Ref<platform::Camera> lens(camera);
  platform::Tweens::To<float>(
      camera, [lens] { return lens ? lens->fieldOfView : kZoomFieldOfView; },
      [lens](const float& fov) {
        if (lens) lens->fieldOfView = fov;
      },
      kZoomFieldOfView, kZoomSeconds);
}
