#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace platform {

void Selectable::SetInteractable(bool value) {
  if (m_interactable == value) return;
  m_interactable = value;
  EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const { return m_interactable && CanvasGroup::AllowsInteraction(transform()); }

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.get()); }

void Selectable::OnPointerDown(PointerEventData&) {
  m_pointerDown = true;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
  m_pointerDown = false;
  EvaluateAndTransition(false);
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { EvaluateAndTransition(true); }

void Selectable::OnDisable() {
  m_pointerDown = false;
  // A disabled control shows nothing of its state.
  if (Graphic* g = targetGraphic.get()) {
    if (transition == Transition::ColorTint) g->CrossFadeColor(Color::White(), 0.0f, true, true);
    if (Image* img = image(); img && transition == Transition::SpriteSwap) img->overrideSprite.reset();
  }
  m_shown = SelectionState::Normal;
}

void Selectable::Update() {
  if (currentSelectionState() != m_shown) EvaluateAndTransition(false);
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (m_pointerDown) return SelectionState::Pressed;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
  if (!isActiveAndEnabled()) return;
  DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  m_shown = state;
  Graphic* graphic = targetGraphic.get();
  if (!graphic) return;
  if (transition == Transition::ColorTint) {
    Color tint = colors.normalColor;
    switch (state) {
      case SelectionState::Normal:
        tint = colors.normalColor;
        break;
      case SelectionState::Highlighted:
        tint = colors.highlightedColor;
        break;
      case SelectionState::Pressed:
        tint = colors.pressedColor;
        break;
      case SelectionState::Selected:
        tint = colors.selectedColor;
        break;
      case SelectionState::Disabled:
        tint = colors.disabledColor;
        break;
    }
    graphic->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
  } else if (transition == Transition::SpriteSwap) {
    Image* img = image();
    if (!img) return;
    std::shared_ptr<Sprite> sprite;
    switch (state) {
      case SelectionState::Normal:
        break;
      case SelectionState::Highlighted:
        sprite = spriteState.highlightedSprite;
        break;
      case SelectionState::Pressed:
        sprite = spriteState.pressedSprite;
        break;
      case SelectionState::Selected:
        sprite = spriteState.selectedSprite;
        break;
      case SelectionState::Disabled:
        sprite = spriteState.disabledSprite;
        break;
    }
    img->overrideSprite = sprite;
  }
}

}  // namespace platform
