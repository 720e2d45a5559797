#pragma once
// The case is won: a newspaper with the culprit arrested, the case's coin reward (taken
// plainly, or five-fold for a rewarded video) and the rank gauge gaining one arrest. Taking
// the reward records the win and returns to the main panel through a fade.
//
// The show animation (content) drives the timing: it calls LaunchPrisonParticleAE,
// AnimateGaugeAE and ShowButtonsAE at moments of its choosing.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "channel/MoreGameBtn.h"
#include "channel/OriginAdsRect.h"
#include "data/CaseType.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/AClosablePopup.h"
#include "ui/AutoScaleLoop.h"
#include "ui/PushButton.h"

class WinPopup : public Tarvel::UI::AClosablePopup {
 public:
  // set by content
  platform::Ref<platform::Animator> m_animator;  // triggers "Show", "HideGauge", "LvlUp"
  platform::Ref<platform::Image> m_characterImg;
  platform::Ref<platform::Image> m_characterImgGreyScale;
  platform::Ref<platform::Text> m_newsPaperTitleTxt;
  platform::Ref<platform::RectTransform> m_newspaperContainer;
  std::array<platform::Ref<platform::GameObject>, 5> m_typeGOs;  // one badge per case type
  platform::Ref<platform::GameObject> m_famousAddon;             // may be absent
  platform::Ref<Tarvel::UI::PushButton> m_rvGoldBtn;
  platform::Ref<platform::Text> m_rvGoldTxt;
  platform::Ref<platform::ParticleSystem> m_rvGoldPS;
  std::vector<platform::Ref<AutoScaleLoop>> m_rvGoldAutoScales;
  platform::Ref<Tarvel::UI::PushButton> m_normalGoldBtn;
  platform::Ref<platform::Text> m_normalGoldTxt;
  platform::Ref<platform::ParticleSystem> m_normalGoldPS;
  std::vector<platform::Ref<AutoScaleLoop>> m_normalGoldAutoScales;
  float m_decreaseRVGoldTime = 1.0f;
  float m_decreaseNormalGoldTime = 0.7f;
  platform::Ref<platform::Image> m_gaugeImg;
  float m_gaugeFillSpeed = 0.1f;  // fill per second
  platform::Ref<platform::Text> m_levelTxt;
  platform::Ref<platform::Text> m_arrestTxt;
  platform::Ref<platform::Image> m_badgeImg;
  platform::Ref<platform::ParticleSystem> m_badgePS;
  platform::Ref<platform::ParticleSystem> m_prisonPS;
  platform::Ref<OriginAdsRect> m_nativeAds;
  platform::Ref<MoreGameBtn> m_moreGameBtn;

  // The newspaper's place as first found, kept to put it back.
  glm::vec3 tmpPos{0.0f};

  void Init(int32_t levelIndex, CaseType caseType);
  void Close() override;

  // Animation callbacks.
  void LaunchPrisonParticleAE();
  void AnimateGaugeAE();
  void TopUILevelUpAE() {}
  void ShowButtonsAE();

  int32_t goldToEarn() const { return m_goldToEarn; }

  void Awake() override;
  void OnDestroy() override;

 private:
  static int32_t RewardOf(int32_t levelIndex, CaseType caseType);
  void UpdateBadge();
  void ShowArrests();
  platform::Coroutine ShowAfterDelay();
  platform::Coroutine GaugeSequence();
  platform::Coroutine CountUp(platform::Ref<platform::Text> text, int64_t target, float time);
  platform::Coroutine NoThanksAppearance();
  platform::Coroutine CountDown(float time, std::vector<platform::Ref<AutoScaleLoop>> scaleLoops,
                                platform::Ref<platform::ParticleSystem> ps, platform::Ref<platform::Text> coinText,
                                int64_t coin);
  void OnClickNormalGoldBtn();
  void OnClickRvGoldBtn();
  void OnRewardedVideoResult(bool success);
  void SetButtonsInteractable(bool interactable);
  void ShowButton(Tarvel::UI::PushButton* button, bool shown);
  void IncreaseLevelFinishedCount();
  void CloseOnCover();

  int32_t m_goldToEarn = 0;
  bool m_stopNoThxBtnAppearance = false;
  int32_t m_currentLevelIndex = 0;
  CaseType m_caseType = CaseType::NormalCase;
};
