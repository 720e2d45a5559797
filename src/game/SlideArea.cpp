#include "game/SlideArea.h"

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerEventData.h"

void SlideArea::OnEnable() {
  Graphic::OnEnable();
  m_touchCount = 0;
}

void SlideArea::Start() {
  position = glm::vec2(0.0f);
  pointerDelta = glm::vec2(0.0f);
  delta = glm::vec2(0.0f);
}

void SlideArea::OnApplicationPause(bool paused) {
  // A finger lifted while the game was in the background never reported its release.
  if (!paused) m_touchCount = 0;
}

float SlideArea::WorldUnitsPerPixel() {
  const platform::Camera* camera = platform::Camera::main();
  const float size = camera ? camera->orthographicSize : 5.0f;
  const int height = platform::Screen::height();
  return height > 0 ? 2.0f * size / static_cast<float>(height) : 0.0f;
}

glm::vec2 SlideArea::FromScreenCentre(glm::vec2 screenPosition) {
  const glm::vec2 centre = glm::vec2(platform::Screen::size()) * 0.5f;
  return (screenPosition - centre) * WorldUnitsPerPixel();
}

void SlideArea::OnPointerDown(platform::PointerEventData& eventData) {
  ++m_touchCount;
  pointerDelta = glm::vec2(0.0f);
  position = FromScreenCentre(eventData.position);
}

void SlideArea::OnDrag(platform::PointerEventData& eventData) {
  pointerDelta = eventData.delta * WorldUnitsPerPixel();
  position = FromScreenCentre(eventData.position);
}

void SlideArea::OnPointerUp(platform::PointerEventData& /*eventData*/) {
  if (m_touchCount > 0) --m_touchCount;
  pointerDelta = glm::vec2(0.0f);
}

void SlideArea::Update() {
  const float vertical = platform::Input::GetAxis("Vertical");
  const float horizontal = platform::Input::GetAxis("Horizontal");
  if (vertical == 0.0f && horizontal == 0.0f) {
    if (pointerDelta != glm::vec2(0.0f)) {
      delta = pointerDelta;
      if (horizontalOnly) delta.y = 0.0f;
      pointerDelta = glm::vec2(0.0f);
    } else {
      delta = glm::vec2(0.0f);
    }
    return;
  }
  delta = glm::vec2(horizontal, horizontalOnly ? 0.0f : vertical) * platform::Time::deltaTime() * 2.0f;
}

void SlideArea::Draw(platform::RenderContext& /*context*/, float /*groupAlpha*/) {}
