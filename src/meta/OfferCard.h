#pragma once
// One card of the main panel's offer strip: the case's title, picture and coin reward, and
// the buttons to take it (accept), leave it for the next card (pass) or, on the last card,
// watch a video for the best of the three rewards. Card 0 is the special offer: a cold case
// or a famous criminal priced in gems, with the buttons to earn gems, to unlock the cold case
// by a video, or to watch one of the three videos that unlock the famous one.
//
// The card only shows; every press is carried to the main panel by a class-wide event.
#include <cstdint>
#include <vector>

#include "data/LevelConfig.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/RectTransformPositionsLerp.h"

namespace Tarvel::UI {
class PushButton;
}

namespace Tarvel {

class OfferCardSkinChanger;

class OfferCard : public platform::Behaviour {
 public:
  // The card's glide positions.
  static constexpr int kHiddenRight = 0;
  static constexpr int kCentre = 1;
  static constexpr int kLeft = 2;
  // Famous videos that unlock a famous case.
  static constexpr int32_t kFamousVideos = 3;
  static constexpr float kNoThanksDelay = 3.0f;

  // set by content
  platform::Ref<RectTransformPositionsLerp> m_rectPosLerp;
  platform::Ref<platform::Text> m_caseTypeTxt;
  platform::Ref<platform::Image> m_silhouetteImg;
  platform::Ref<platform::Text> m_rewardTxt;
  platform::Ref<platform::Text> m_costTxt;
  platform::Ref<platform::ParticleSystem> m_unlockPS;
  std::vector<platform::Ref<platform::GameObject>> m_commentOnRewards;  // tiers 0-3; none on card 0
  platform::Ref<Tarvel::UI::PushButton> m_acceptBtn;
  platform::Ref<Tarvel::UI::PushButton> m_NextBtn;
  platform::Ref<Tarvel::UI::PushButton> m_bestOffer;
  platform::Ref<Tarvel::UI::PushButton> m_getFreeHardBtn;
  platform::Ref<Tarvel::UI::PushButton> m_RVUnlockBtn;
  platform::Ref<Tarvel::UI::PushButton> m_famousRVUnlockBtn;
  platform::Ref<Tarvel::UI::PushButton> m_closeBtn;
  platform::Ref<OfferCardSkinChanger> m_skinChanger;

  // The offered case: in the regular table, or in the famous one on card 0 of a famous chance.
  int32_t levelIndex = 0;
  // set by the main panel: the card's place in the strip
  int32_t cardIndex = 0;
  bool isBestOffer = false;

  static inline platform::Static<platform::Event<int32_t>> clickAcceptAction{};
  static inline platform::Static<platform::Event<int32_t>> clickNextAction{};
  static inline platform::Static<platform::Event<int32_t>> clickBestOfferAction{};
  static inline platform::Static<platform::Event<>> clickGetFreeHard{};
  static inline platform::Static<platform::Event<>> clickUnlockRV{};
  static inline platform::Static<platform::Event<>> clickFamousUnlockRV{};

  // The regular-table row of the offered case.
  LevelConfig* Level() const;

  void SetUpCardInfos();
  void InitSpecialMode(bool isFamous);
  void UnlockRVCase();
  void UnlockFamousRVCase();
  void SetAcceptBtnOnly();

  void SetToHiddenRight();
  void SetToHiddenLeft();
  void MoveToCenter();
  void MoveToLeft();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void InitFamous();
  void InitCold();
  // Title, picture and reward of a row.
  void ShowCase(const LevelConfig& row, const std::string& title, int64_t reward);
  void ShowCommentTier(int32_t reward);
  platform::Coroutine NoThanksAppearance();

  void OnAccept() { clickAcceptAction->Invoke(cardIndex); }
  void OnNext() { clickNextAction->Invoke(cardIndex); }
  void OnBestOffer() { clickBestOfferAction->Invoke(cardIndex); }
  void OnGetFreeHard() { clickGetFreeHard->Invoke(); }
  void OnUnlockRV() { clickUnlockRV->Invoke(); }
  void OnFamousUnlockRV() { clickFamousUnlockRV->Invoke(); }

  bool m_stopNoThxBtnAppearance = false;
};

}  // namespace Tarvel
