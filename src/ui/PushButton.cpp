#include "ui/PushButton.h"

#include "app/ApplicationManager.h"
#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "audio/UISounds.h"
#include "data/Constant.h"
#include "data/GameDatas.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "ui/Vibration.h"

namespace Tarvel::UI {

namespace {

using platform::Ease;

// The graphic's alpha to `alpha`; whatever fade it was in jumps to its end first.
platform::Tweener FadeGraphic(platform::Graphic* graphic, float alpha, float time) {
  if (!graphic) return {};
  platform::Tweens::Kill(graphic, true);
  return platform::Tweens::To<float>(
             graphic, [graphic] { return graphic->color.a; }, [graphic](const float& a) { graphic->color.a = a; },
             alpha, time)
      .SetEase(Ease::InSine);
}

}  // namespace

// ---- creation and lifecycle ----

void PushButton::Awake() {
  Button::Awake();
  Button::onClick.Add(this, &PushButton::OnClick);
  if (!m_canvasGroup) m_canvasGroup = GetComponent<platform::CanvasGroup>();
}

void PushButton::OnEnable() {
  if (m_adButton) {
    m_isAdAvailable = IsVideoReady(m_RVKey);
    UpdateInteractableState();
    if (!m_isAdAvailable) {
      gameObject().SetActive(false);
    } else if (*videoButtonShownReport) {
      (*videoButtonShownReport)(m_RVKey);
    }
    if (Constant::IsCommonChannel() || Constant::ForceHideRVBtn()) gameObject().SetActive(false);
  } else {
    OnInteractableChange(interactable());
  }
  Button::OnEnable();
}

void PushButton::OnDisable() {
  if (interactable()) {
    if (m_isShining) StopShining();
    if (m_isBouncing) StopBouncing();
    if (m_repeatOnHold) m_isHolding = false;
  }
  Button::OnDisable();
}

void PushButton::OnApplicationPause(bool paused) {
  if (paused && m_repeatOnHold) m_isHolding = false;
}

void PushButton::OnDestroy() {
  Button::onClick.Remove(this, &PushButton::OnClick);
  for (platform::TweenSequence* sequence :
       {&m_shineSequence, &m_shineStartDelaySequence, &m_bounceSequence, &m_bounceSequenceOnPointer,
        &m_bounceSequenceOnClick, &m_bounceStartDelaySequence}) {
    sequence->Complete();
  }
}

// ---- interactable state ----

bool PushButton::IsVideoReady(const std::string& key) { return *videoReadyQuery && (*videoReadyQuery)(key); }

void PushButton::isInteractable(bool value) {
  // The common channel shows no rewarded videos, so its ad buttons never work.
  m_isInteractable = (m_adButton && Constant::IsCommonChannel()) ? false : value;
  UpdateInteractableState();
}

void PushButton::UpdateInteractableState() {
  if (!m_RVKey.empty() && m_adButton) {
    m_isAdAvailable = IsVideoReady(m_RVKey);
    gameObject().SetActive(m_isAdAvailable);
  }
  bool state = m_isInteractable && (!m_adButton || m_isAdAvailable);
  if (state == interactable()) return;
  SetInteractable(state);
  OnInteractableChange(state);
}

void PushButton::OnRewardedVideoAvailabilityChange() {
  m_isAdAvailable = IsVideoReady(m_RVKey);
  UpdateInteractableState();
}

void PushButton::OnInteractableChange(bool state) {
  if (state) {
    if (m_isShining) StartShining();
    if (m_isBouncing) StartBouncing();
  } else {
    if (m_isShining) StopShining();
    if (m_isBouncing) StopBouncing();
    m_isHolding = false;
  }
  if (platform::Image* overlay = m_disableImage.get()) overlay->gameObject().SetActive(!state);
}

void PushButton::DoStateTransition(SelectionState state, bool /*instant*/) { Button::DoStateTransition(state, false); }

void PushButton::isBouncing(bool value) {
  m_isBouncing = value;
  if (m_isBouncing && interactable()) {
    StartBouncing();
  } else {
    StopBouncing();
  }
}

// ---- label and icon ----

std::string PushButton::text() const { return m_text ? m_text->text : std::string(); }
void PushButton::text(const std::string& value) {
  if (m_text) m_text->text = value;
}
platform::Color PushButton::textColor() const { return m_text ? m_text->color : platform::Color(); }
void PushButton::textColor(const platform::Color& value) {
  if (m_text) m_text->color = value;
}
std::shared_ptr<platform::Sprite> PushButton::icon() const { return m_icon ? m_icon->sprite : nullptr; }
void PushButton::icon(std::shared_ptr<platform::Sprite> sprite) {
  platform::Image* image = m_icon.get();
  if (!image) return;
  image->gameObject().SetActive(sprite != nullptr);
  image->sprite = std::move(sprite);
}
platform::Color PushButton::iconColor() const { return m_icon ? m_icon->color : platform::Color(); }
void PushButton::iconColor(const platform::Color& value) {
  if (m_icon) m_icon->color = value;
}

// ---- press, release, click ----

platform::Transform* PushButton::ScaleTarget() const {
  platform::Graphic* graphic = targetGraphic.get();
  return graphic ? &graphic->transform() : nullptr;
}

void PushButton::OnPointerDown(platform::PointerEventData& eventData) {
  m_isClicked = false;
  if (interactable()) {
    if (m_isBouncing) StopBouncing();
    if (platform::Transform* target = ScaleTarget(); target && m_bounceOnClick) {
      platform::DOScale(*target, 0.85f, 0.1f).SetEase(Ease::OutCubic);
    }
    if (m_repeatOnHold) {
      m_isHolding = true;
      m_holdTimer = 0.0f;
      // Starts full, so the first repeat comes as soon as the hold delay has passed.
      m_holdFrequencyTimer = m_holdFrequency;
    }
  }
  Button::OnPointerDown(eventData);
}

void PushButton::OnPointerUp(platform::PointerEventData& eventData) {
  if (m_repeatOnHold) m_isHolding = false;
  if (m_bounceOnClick) {
    if (m_isBouncing && interactable()) StartBouncing();
    if (platform::Transform* target = ScaleTarget()) {
      m_bounceSequenceOnPointer = platform::Tweens::Sequence(this);
      if (m_isClicked) m_bounceSequenceOnPointer.Append(platform::DOScale(*target, 1.1f, 0.1f).SetEase(Ease::OutCubic));
      m_bounceSequenceOnPointer.Append(platform::DOScale(*target, 1.0f, 0.1f).SetEase(Ease::OutBounce));
    }
  }
  m_isClicked = false;
  Button::OnPointerUp(eventData);
}

void PushButton::OnClick() {
  m_isClicked = true;
  if (platform::Transform* target = ScaleTarget(); target && m_bounceOnClick) {
    m_bounceSequenceOnClick = platform::Tweens::Sequence(this)
                                  .Append(platform::DOScale(*target, 1.1f, 0.05f).SetEase(Ease::OutCubic))
                                  .Append(platform::DOScale(*target, 1.0f, 0.05f).SetEase(Ease::OutBounce));
  }
  UISounds::PlayClickSound();
  onClick.Invoke();
  ClickFeedback();
}

void PushButton::ClickFeedback() {
  Vibration::Play(platform::HapticImpact::Medium);
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::buttonClick, false);
}

void PushButton::Update() {
  Button::Update();
  if (m_repeatOnHold && m_isHolding) Repeat();
}

void PushButton::Repeat() {
  float dt = platform::Time::deltaTime();
  m_holdTimer += dt;
  if (m_holdTimer < m_holdDelay) return;
  m_holdFrequencyTimer += dt;
  if (m_holdFrequencyTimer > m_holdFrequency) {
    m_holdFrequencyTimer = 0.0f;
    OnClick();
  }
}

// ---- bounce loop ----

void PushButton::StartBouncing() {
  m_bounceStartDelaySequence.Kill();
  m_bounceStartDelaySequence =
      platform::Tweens::Sequence(this).AppendInterval(m_bounceStartDelay).AppendCallback([this] {
        ActivateBouncing();
      });
}

void PushButton::ActivateBouncing() {
  StopBouncing();
  platform::Transform* target = ScaleTarget();
  if (!target) return;
  if (!m_bounceSequence) {
    m_bounceSequence = platform::Tweens::Sequence(this)
                           .Append(platform::DOPunchScale(*target, glm::vec3(0.1f), m_bounceDuration, 10, 0.6f))
                           .AppendInterval(m_bouncePauseDuration)
                           .SetLoops(-1)
                           .SetAutoKill(false);
  } else {
    m_bounceSequence.Restart();
  }
}

void PushButton::StopBouncing() {
  m_bounceStartDelaySequence.Kill();
  m_bounceSequence.Kill(true);
  m_bounceSequence = {};
  if (platform::Transform* target = ScaleTarget()) target->SetLocalScale(glm::vec3(1.0f));
}

// ---- shine loop ----

void PushButton::StartShining() {
  m_shineStartDelaySequence.Kill();
  m_shineStartDelaySequence =
      platform::Tweens::Sequence(this).AppendInterval(m_shineStartDelay).AppendCallback([this] { ActivateShining(); });
}

void PushButton::ActivateShining() {
  platform::Image* streak = m_shineImage.get();
  if (!streak) return;
  StopShining();
  if (!m_shineSequence) {
    platform::RectTransform* streakRect = streak->rectTransform();
    auto* buttonRect = dynamic_cast<platform::RectTransform*>(&transform());
    float buttonWidth = buttonRect ? buttonRect->rect().width : 0.0f;
    float streakWidth = streakRect ? streakRect->rect().width : 0.0f;
    // Across the whole button, from the streak's resting place left of it to beyond its right edge.
    float to = streakWidth + streak->transform().localPosition().x + buttonWidth;
    m_shineSequence =
        platform::Tweens::Sequence(this)
            .Append(platform::DOLocalMoveX(streak->transform(), to, m_shineDuration).SetEase(Ease::InOutQuad))
            .AppendInterval(m_shinePauseDuration)
            .SetLoops(-1)
            .SetAutoKill(false);
  } else {
    m_shineSequence.Restart();
  }
}

void PushButton::StopShining() {
  m_shineStartDelaySequence.Kill();
  platform::Image* streak = m_shineImage.get();
  if (!streak) return;
  m_shineSequence.Kill(true);
  m_shineSequence = {};
  if (platform::RectTransform* streakRect = streak->rectTransform()) {
    streakRect->SetAnchoredPosition(-streakRect->rect().size() / 2.0f);
  }
}

// ---- fading ----

void PushButton::Hide(float fadeTime) {
  isInteractable(false);
  FadeAll(0.0f, fadeTime);
}

void PushButton::Show(float fadeTime) {
  isInteractable(true);
  FadeAll(1.0f, fadeTime);
}

void PushButton::FadeAll(float alpha, float fadeTime) {
  bool takesRaycasts = alpha > 0.0f;
  FadeGraphic(image(), alpha, fadeTime);
  FadeGraphic(m_text.get(), alpha, fadeTime);
  FadeGraphic(m_icon.get(), alpha, fadeTime);
  if (platform::Image* overlay = m_disableImage.get()) {
    FadeGraphic(overlay, alpha, fadeTime).OnComplete([overlay, takesRaycasts] {
      overlay->raycastTarget = takesRaycasts;
    });
  }
  if (platform::Graphic* graphic = targetGraphic.get()) graphic->raycastTarget = takesRaycasts;
}

void PushButton::Fade(float fadeValue, float time) {
  platform::CanvasGroup* group = m_canvasGroup.get();
  if (!group) return;
  platform::Tweens::Kill(group);
  platform::Tweens::To<float>(
      group, [group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, fadeValue, time);
}

void PushButton::SetDisableImageRaycast(bool value) {
  if (platform::Image* overlay = m_disableImage.get()) overlay->raycastTarget = value;
}

}  // namespace Tarvel::UI
