#include "ui/AUIPanel.h"

#include <cmath>

#include "platform/anim/Tweens.h"
#include "platform/render/Camera.h"
#include "ui/AUIManager.h"
#include "ui/PushButton.h"

namespace Tarvel::UI {

namespace {
// The finger counts as near a bar within this distance, measured from a point a little
// above the finger so that the bar under the thumb fades first.
constexpr float kCursorLift = 1.2f;
constexpr float kNearDistance = 2.0f;
constexpr float kFadeAwayTime = 0.4f;
constexpr float kFadeBackWhileMovingTime = 0.4f;
constexpr float kFadeBackTime = 0.8f;
}  // namespace

void AUIPanel::Awake() {
  if (PushButton* back = m_backButton.get()) back->onClick.Add(this, &AUIPanel::OnBackButtonPressed);
  if (!hideUICursorOverlay) return;
  AddBarGroup(topUI.get());
  AddBarGroup(botUI.get());
}

void AUIPanel::AddBarGroup(platform::GameObject* bar) {
  if (!bar) return;
  m_canvasGroups.emplace_back(bar->AddComponent<platform::CanvasGroup>());
}

void AUIPanel::Update() {
  if (!hideUICursorOverlay || !*cursorSource) return;
  platform::Camera* camera = platform::Camera::main();
  if (!camera) return;
  Cursor cursor = (*cursorSource)();
  float cursorY = camera->transform().TransformPoint(glm::vec3(cursor.position, 0.0f)).y;
  for (size_t i = 0; i < m_canvasGroups.size() && i < 2; ++i) FadeBar(i, cursorY, cursor.isMoving);
}

void AUIPanel::FadeBar(size_t index, float cursorY, bool isMoving) {
  platform::CanvasGroup* group = m_canvasGroups[index].get();
  if (!group) return;
  float target = 1.0f;
  float duration = kFadeBackTime;
  if (isMoving) {
    bool near = std::fabs((cursorY + kCursorLift) - group->transform().position().y) < kNearDistance;
    target = near ? 0.0f : 1.0f;
    duration = near ? kFadeAwayTime : kFadeBackWhileMovingTime;
  }
  // Each frame aims afresh. A tween first moves in the frame after it was made, so the one
  // made last frame is the one that moves the value now; older ones would only be overwritten.
  BarTweens& tweens = m_barTweens[index];
  tweens.moving.Kill();
  tweens.moving = tweens.starting;
  float* value = &BarValue(index);
  tweens.starting = platform::Tweens::To<float>(
      this, [value] { return *value; }, [value](const float& v) { *value = v; }, target, duration);
  group->alpha = *value;
}

void AUIPanel::OnDestroy() {
  if (PushButton* back = m_backButton.get()) back->onClick.Remove(this, &AUIPanel::OnBackButtonPressed);
}

void AUIPanel::OnBackButtonPressed() {
  if (AUIManager* manager = UIManager.get()) manager->Back(false);
}

}  // namespace Tarvel::UI
