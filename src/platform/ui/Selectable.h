#pragma once
// Base of the UI controls a finger presses: an interactable flag (which every canvas
// group above must allow too), a target graphic that shows the control's state by a
// colour tint fading over `fadeDuration` or by a sprite swap, and the press and release
// it hears from the event system. Controls derived from it call the base when they
// override a hook.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventInterfaces.h"

namespace platform {

class Graphic;
class Image;
class Sprite;

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
  struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
  };
  struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
  };

  // set by content
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  // The graphic on the same object when content names none.
  Ref<Graphic> targetGraphic;

  bool interactable() const { return m_interactable; }
  void SetInteractable(bool value);
  // Its own flag, and every enabled canvas group above allows interaction.
  virtual bool IsInteractable() const;
  // The target graphic as an image, or none.
  Image* image() const;
  bool isPointerDown() const { return m_pointerDown; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Follows changes of the canvas groups above.
  void Update() override;

 protected:
  SelectionState currentSelectionState() const;
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransition(bool instant);

 private:
  bool m_interactable = true;
  bool m_pointerDown = false;
  SelectionState m_shown = SelectionState::Normal;
};

}  // namespace platform
