#pragma once
// A hint text of a tutorial that fades in, blinks by its curve for as long as it is wanted,
// and fades out. Hidden (and switched off) until shown.
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class TutoTextBlink : public platform::Behaviour {
 public:
  // Alpha close enough to its goal that the fade ends there.
  static constexpr float kShownAlpha = 0.95f;
  static constexpr float kHiddenAlpha = 0.05f;

  // set by content
  platform::Ref<platform::Text> m_tutoText;
  platform::Color m_tutoTextColor = platform::Color::White();
  platform::AnimationCurve m_tutoAlphaCurve;
  float m_fadeSpeed = 4.0f;

  void Show();
  void Hide();

  // Runtime state, for the checks that read it.
  bool animated() const { return m_animated; }
  bool looping() const { return m_loop; }
  float alpha() const { return m_tutoTextColor.a; }

  void Awake() override;

 private:
  platform::Coroutine FadeInAndBlink();
  platform::Coroutine FadeOut();
  void SetAlpha(float alpha);
  void ShowText(bool shown);

  float t = 0.0f;
  bool m_animated = false;
  bool m_loop = false;
};
