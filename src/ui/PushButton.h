#pragma once
// The one button of the game: every back, close, accept, decline and action button. On top
// of the platform button it gives a code-level click event, a squash on press and a pop on
// click, an inviting bounce and a light streak sweeping across while it may be pressed,
// repeated clicks while held, an overlay while it may not be pressed, fades, and the click's
// sound and haptic.
//
// An ad button offers a rewarded video: it is shown only while a video is ready for its
// placement key, and never on a channel that shows no rewarded videos.
#include <functional>
#include <memory>
#include <string>

#include "platform/anim/TweenSequence.h"
#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tarvel::UI {

class PushButton : public platform::Button {
 public:
  // Set by the main scene's manager: whether a rewarded video is ready for a placement (none
  // answers no), and the statistics report that a video button for it came into view.
  static inline platform::Static<std::function<bool(const std::string&)>> videoReadyQuery{};
  static inline platform::Static<std::function<void(const std::string&)>> videoButtonShownReport{};

  // set by content
  // The overlay shown while the button may not be pressed: its own object over the button.
  platform::Ref<platform::Image> m_disableImage;
  platform::Ref<platform::Text> m_text;
  platform::Ref<platform::Image> m_icon;
  bool m_isShining = false;
  platform::Ref<platform::Image> m_shineImage;
  float m_shineStartDelay = 0.5f;
  float m_shinePauseDuration = 2.0f;
  float m_shineDuration = 2.0f;
  bool m_isBouncing = false;
  float m_bounceStartDelay = 0.5f;
  float m_bouncePauseDuration = 2.0f;
  float m_bounceDuration = 0.4f;
  bool m_bounceOnClick = false;
  bool m_repeatOnHold = false;
  float m_holdFrequency = 0.0f;
  float m_holdDelay = 0.0f;
  bool m_adButton = false;
  // Found on the button's own object when content names none.
  platform::Ref<platform::CanvasGroup> m_canvasGroup;
  std::string m_RVKey;

  // The click, as the game hears it (subscribe here, not to the platform button's event).
  platform::Event<> onClick;

  // The state the button is in; writing it asks for a state (an ad button also needs a
  // video ready).
  bool isInteractable() const { return interactable(); }
  void isInteractable(bool value);
  void isBouncing(bool value);
  std::string text() const;
  void text(const std::string& value);
  platform::Color textColor() const;
  void textColor(const platform::Color& value);
  std::shared_ptr<platform::Sprite> icon() const;
  void icon(std::shared_ptr<platform::Sprite> sprite);
  platform::Color iconColor() const;
  void iconColor(const platform::Color& value);

  void UpdateInteractableState();
  void OnRewardedVideoAvailabilityChange();

  // A click: the feedback, then the subscribers.
  virtual void OnClick();
  void ResetOnClick() { onClick.Clear(); }
  // The subscribers only: no sound, haptic or animation.
  void InvokeOnClick() { onClick.Invoke(); }

  void Hide(float fadeTime);
  void Show(float fadeTime);
  void Fade(float fadeValue, float time);
  void SetDisableImageRaycast(bool value);

  void StartBouncing();
  void StopBouncing();
  void StartShining();
  void StopShining();
  void ActivateBouncing();
  void ActivateShining();

  // Runtime state, for the screens that show it.
  bool isHolding() const { return m_isHolding; }
  bool isAdAvailable() const { return m_isAdAvailable; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void Update() override;
  void OnPointerDown(platform::PointerEventData& eventData) override;
  void OnPointerUp(platform::PointerEventData& eventData) override;

 protected:
  virtual void OnInteractableChange(bool state);
  // The state colours and sprites always fade, even when the button is first shown.
  void DoStateTransition(SelectionState state, bool instant) override;

 private:
  static bool IsVideoReady(const std::string& key);
  platform::Transform* ScaleTarget() const;
  // Fades the button's picture, label and icon, and its overlay (whose raycasts follow).
  void FadeAll(float alpha, float fadeTime);
  void ClickFeedback();
  void Repeat();

  float m_holdTimer = 0.0f;
  float m_holdFrequencyTimer = 0.0f;
  bool m_isHolding = false;
  bool m_isClicked = false;
  bool m_isInteractable = true;
  bool m_isAdAvailable = false;
  platform::TweenSequence m_shineSequence;
  platform::TweenSequence m_shineStartDelaySequence;
  platform::TweenSequence m_bounceSequence;
  platform::TweenSequence m_bounceSequenceOnPointer;
  platform::TweenSequence m_bounceSequenceOnClick;
  platform::TweenSequence m_bounceStartDelaySequence;
};

}  // namespace Tarvel::UI
