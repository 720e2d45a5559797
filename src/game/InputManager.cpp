#include "game/InputManager.h"

#include "platform/core/GameObject.h"
#include "ui/AUIPanel.h"

void InputManager::Awake() {
  Singleton<InputManager>::Awake();
  if (Instance() != this) return;
  // The panels fade their bars away from the finger.
  Tarvel::UI::AUIPanel::cursorSource = [] { return Tarvel::UI::AUIPanel::Cursor{cursorPosition(), isMoving()}; };
}

void InputManager::OnDestroy() {
  if (Instance() == this) Tarvel::UI::AUIPanel::cursorSource = std::function<Tarvel::UI::AUIPanel::Cursor()>();
}

SlideArea* InputManager::CurrentArea() const {
  SlideArea* first = m_slideArea.get();
  if (first && first->isActiveAndEnabled()) return first;
  return m_secondSlideArea.get();
}

bool InputManager::isMoving() {
  InputManager* input = Instance();
  SlideArea* area = input ? input->CurrentArea() : nullptr;
  return area && area->isMoving();
}

glm::vec2 InputManager::cursorPosition() {
  InputManager* input = Instance();
  SlideArea* area = input ? input->CurrentArea() : nullptr;
  return area ? area->position : glm::vec2(0.0f);
}

glm::vec2 InputManager::moveDelta() {
  InputManager* input = Instance();
  SlideArea* area = input ? input->CurrentArea() : nullptr;
  return area ? area->delta * input->m_sensitivity : glm::vec2(0.0f);
}

float InputManager::sensitivity() {
  InputManager* input = Instance();
  return input ? input->m_sensitivity : 1.0f;
}

void InputManager::sensitivity(float value) {
  if (InputManager* input = Instance()) input->m_sensitivity = value;
}
