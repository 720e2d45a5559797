#pragma once
// The root screen of the main scene: the player's rank ("LVL " and a number) with the rank
// gauge and badge, the strip where the case offers are dealt (card 0 the special offer, a
// cold case or a famous criminal, then three regular cases with rising rewards), and the row
// of bottom buttons (police station, daily missions, most wanted, VIP, settings) with their
// red points. Every sub-screen returns here; returning from a case deals new cards.
//
// The VIP button opens the collections screen, where the VIP cases are collected.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/AUIPanel.h"
#include "ui/RectTransformPositionsLerp.h"
#include "ui/RectTransformSizeLerp.h"
#include "ui/TypeKey.h"

namespace Tarvel {
class OfferCard;
}
namespace Tarvel::UI {
class PushButton;
}

namespace Tarvel::Scene::MainScene::UI {

class MainPanel : public Tarvel::UI::AUIPanel {
 public:
  static constexpr int kCardCount = 4;
  // The bottom buttons' glide positions.
  static constexpr int kBottomHidden = 0;
  static constexpr int kBottomShown = 1;
  static constexpr int kBottomKept = 2;
  static constexpr float kBottomBtnDelay = 0.1f;
  // Waits of the deal: between two cards of the reveal, before the strip takes presses
  // again after a move, and between paying for a special case and its start.
  static constexpr float kRevealDelay = 0.1f;
  static constexpr float kMoveDelay = 0.7f;
  static constexpr float kPaidStartDelay = 1.75f;
  static constexpr float kCaseFadeDelay = 0.5f;
  // Where the camera looks while the main panel shows: the hub stands left of the cases.
  static constexpr float kHubX = -50.0f;
  // The providers the special-offer events go to.
  static constexpr int kOfferEventProviders = 11;

  // set by content
  platform::Ref<platform::CanvasGroup> m_offerCanvasGroup;
  std::array<platform::Ref<Tarvel::OfferCard>, kCardCount> m_offerCards;
  platform::Ref<RectTransformPositionsLerp> m_cardsParentRectLerp;  // position k shows card k
  platform::Ref<RectTransformSizeLerp> m_tutoSizeLerp;              // 0 closed, 1 open
  platform::Ref<RectTransformPositionsLerp> M_TopParentPosLerp;     // 0 hidden, 1 shown
  platform::Ref<platform::Image> m_gaugeImg;
  platform::Ref<platform::Text> m_levelTxt;
  platform::Ref<platform::Image> m_badgeImg;
  // Police station, missions, most wanted, VIP, then the others: 0 hidden, 1 shown, 2 kept.
  std::vector<platform::Ref<RectTransformPositionsLerp>> m_bottomBtnPosLerps;
  platform::Ref<Tarvel::UI::PushButton> m_policeStationButton;
  platform::Ref<Tarvel::UI::PushButton> m_missionBtn;
  platform::Ref<Tarvel::UI::PushButton> m_mostWantedBtn;
  platform::Ref<Tarvel::UI::PushButton> m_vipButton;
  platform::Ref<Tarvel::UI::PushButton> m_settingsBtn;
  platform::Ref<platform::Animator> m_policeStationBtnAnimator;  // bool "on"
  platform::Ref<platform::GameObject> m_policeStationUpgradeAvailableNotif;
  platform::Ref<platform::GameObject> m_missionAvailableNotif;
  platform::Ref<platform::GameObject> m_mostWantedAvailableNotif;
  platform::Ref<platform::GameObject> m_missionUnlockInfo;
  platform::Ref<platform::GameObject> m_pushItem;
  platform::Ref<platform::GameObject> m_cheatCanvas;
  platform::Ref<platform::GameObject> m_cheatParent;
  platform::Ref<platform::GameObject> m_openCheatMenuButton;

  // The station can still be upgraded and it is affordable, while it stands at level 0:
  // the action presses the station button (the guide shows it).
  static inline platform::Static<platform::Event<std::function<void()>>> OnFirstPolicyStationInvoke{};
  static inline platform::Static<platform::Event<>> OnPolicyStationBtnClickInvoke{};
  // Times the panel has been shown since the app started.
  static inline platform::Static<int32_t> OpenTime{0};
  // Set on the way back from a case: the next time the panel shows, no interstitial.
  static inline platform::Static<bool> ignoreAD{false};

  // Deal new cards at the next setup (set on the way back from a case).
  bool m_redoCardSetup = true;

  // Whether the offers and the bottom buttons take presses.
  bool CanClick() const;
  void CanClick(bool value);

  // Refreshes the whole screen, dealing new cards when asked to.
  void SetupPanel();
  void SetRedoCardSetup() { m_redoCardSetup = true; }
  // The player stays on the main panel when back is asked for (back at the root asks
  // whether to leave the game instead).
  bool OnBackAction() override { return false; }

  void OnPoliceStationButtonClicked();
  void OnMissionBtnClicked();
  void OnFamousBtnClicked();
  void OnVipBtnClicked();
  void OnSettingsBtnClicked();

  // The deal and the case start.
  void OnAcceptBtnClicked(int32_t cardIndex);
  void OnClickNext(int32_t cardIndex);
  void OnClickBestOffer(int32_t cardIndex);
  void OnClickUnlockRV();
  void OnClickFamousUnlockRV();
  void StartCase(int32_t cardIndex);
  void LoadLevelOnFadeComplete();
  void ShowBestOffer();
  void SetupLevelIndexes();
  void SetupLevelRewardsAndInitCards();
  void ResetCardsPoses();

  void ShowBottomBtns(bool resetStartPos);
  void HideBottomBtns(int keptIndex, bool instant);

  // The deal in view, for the screens and tests that read it.
  bool inColdCaseChance() const { return m_inColdCaseChance; }
  bool inFamousChance() const { return m_inFamousChance; }
  int32_t currentCaseHardCurrencyCost() const { return m_currentCaseHardCurrencyCost; }
  int32_t clickedCardIndex() const { return m_clickedCardIndex; }
  Tarvel::OfferCard* offerCard(int index) const;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetRedPointNotifications();
  void UpdateBadge();
  void UpdateDealKind();
  void ShowTopCanvases();
  void RefreshSpecialCard();
  std::vector<Tarvel::UI::PushButton*> BottomButtons() const;
  void AttachCardEvents(bool attach);
  void ShowInterstitialOnEnable();
  void OnUTCTimeUpdated() {}
  // The cases of the cards from `first` on, from the predefined start list or the pool.
  void DealRegularCases(int first);
  int32_t FamousCaseIndex() const;
  // Presses of the four screen buttons: cover the screen, then open `panel` under the cover.
  // `beforeOpen` readies the panel while it is still hidden.
  void OpenPanelUnderCover(int keptIndex, Tarvel::UI::TypeKey panel, std::function<void()> beforeOpen = nullptr);
  // The most-wanted screen, opened on one of its tabs.
  void OpenCollectionOnTab(int keptIndex, int tab);
  void OnVideoResult(void (MainPanel::*onSuccess)(), bool success);
  void UnlockColdCase();
  void UnlockFamousStep();
  void SendSpecialOfferEvent(int32_t cardIndex);
  static int32_t PoliceStationUpgradesCount();

  platform::Coroutine GlideTopIn();
  platform::Coroutine RevealCards();
  platform::Coroutine ClickableAfter(float seconds);
  platform::Coroutine StartCaseAfter(float seconds, int32_t cardIndex);
  platform::Coroutine ShowBottomSequence(bool onlyLast);
  platform::Coroutine HideBottomSequence(int keptIndex, bool instant);

  int32_t m_currentLevelIndex = 0;
  int32_t m_clickedCardIndex = 0;
  bool m_inColdCaseChance = false;
  bool m_inFamousChance = false;
  int32_t m_currentCaseHardCurrencyCost = 0;
  platform::CoroutineHandle m_bottomSequence;
};

}  // namespace Tarvel::Scene::MainScene::UI
