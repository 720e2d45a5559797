/*
 * Runs the hub screen: it refreshes rank, notifications and bottom buttons, deals four case cards,
 * and carries the player from a chosen card into the case. SetupPanel is the centre, reached from
 * OnEnable or, on a late load, from GameDatas::onLoadComplete; it fixes the kind of deal before
 * cards are drawn, priced and slid in. Card presses arrive through events on OfferCard and end in
 * StartCase, which records the card and case index for LoadLevelOnFadeComplete to use once the
 * screen is covered. Presses are switched off through CanClick during moves, videos and fades, and
 * switched on again by a timer, a video result or the next setup.
 */
#include "meta/MainPanel.h"

#include <algorithm>
#include <limits>
#include <string>

#include "app/ApplicationManager.h"
#include "app/AssetLookups.h"
#include "app/MainSceneManager.h"
#include "data/Constant.h"
#include "data/GameAssets.h"
#include "data/GameConfig.h"
#include "data/GameDatas.h"
#include "game/FXManager.h"
#include "game/GameManager.h"
#include "game/GamePanel.h"
#include "game/MinigamePanelRegistry.h"
#include "meta/FamousPanel.h"
#include "meta/MissionPanel.h"
#include "meta/MoneyTopCanvas.h"
#include "meta/OfferCard.h"
#include "meta/OptionsTopCanvas.h"
#include "meta/PoliceStationPanel.h"
#include "meta/SettingsPopup.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"
#include "services/AnalyticsCenter.h"
#include "ui/AUIManager.h"
#include "ui/PushButton.h"

namespace Tarvel::Scene::MainScene::UI {

using Tarvel::OfferCard;
using Tarvel::UI::PushButton;

namespace {

using Brannock::Services::ExternalServices::Analytics::AnalyticsCenter;
using Brannock::Services::ExternalServices::Analytics::Parameters;

// Tolerates an unset reference, so content may leave out any object that is shown or hidden
// through here.
void ShowObject(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

// ---- lifecycle ----

void MainPanel::Awake() {
  platform::Log::Info("MainPanel - Awake()");
  AUIPanel::Awake();
  // Cards report presses with their own index, so it has to match their slot in m_offerCards;
  // offerCard(index) looks them up by that number.
  for (int k = 0; k < kCardCount; ++k) {
    if (OfferCard* card = m_offerCards[static_cast<size_t>(k)].get()) card->cardIndex = k;
  }
}

// Subscriptions made here are undone one by one in OnDestroy. A new one needs its counterpart
// there, because several of these events are static and outlive the panel.
void MainPanel::Start() {
  ApplicationManager::onUTCTimeUpdated->Add(this, &MainPanel::OnUTCTimeUpdated);
  AttachCardEvents(true);
  if (platform::GameObject* cheat = m_cheatCanvas.get()) platform::Object::Destroy(cheat);
  ShowObject(m_openCheatMenuButton, false);
  ShowObject(m_cheatParent, false);
  if (UIManager.get()) MinigamePanelRegistry::AttachAll(*UIManager);
  if (PushButton* b = m_policeStationButton.get()) b->onClick.Add(this, &MainPanel::OnPoliceStationButtonClicked);
  if (PushButton* b = m_missionBtn.get()) b->onClick.Add(this, &MainPanel::OnMissionBtnClicked);
  if (PushButton* b = m_mostWantedBtn.get()) b->onClick.Add(this, &MainPanel::OnFamousBtnClicked);
  if (PushButton* b = m_vipButton.get()) b->onClick.Add(this, &MainPanel::OnVipBtnClicked);
  if (PushButton* b = m_settingsBtn.get()) b->onClick.Add(this, &MainPanel::OnSettingsBtnClicked);
  // Only needed when the save is not loaded yet. If it is, OnEnable calls SetupPanel itself, and
  // adding the handler here too would serve no purpose.
  if (!*GameDatas::isInitialized) GameDatas::onLoadComplete->Add(this, &MainPanel::SetupPanel);
}

// Runs whenever the panel comes back into view, so returning from a sub-screen refreshes the hub
// and makes it clickable again through SetupPanel.
void MainPanel::OnEnable() {
  ShowObject(m_pushItem, true);
  if (*GameDatas::isInitialized) SetupPanel();
  ShowInterstitialOnEnable();
}

void MainPanel::OnDisable() { ShowObject(m_pushItem, false); }

void MainPanel::OnDestroy() {
  ApplicationManager::onUTCTimeUpdated->Remove(this, &MainPanel::OnUTCTimeUpdated);
  AttachCardEvents(false);
  if (PushButton* b = m_policeStationButton.get()) b->onClick.Remove(this, &MainPanel::OnPoliceStationButtonClicked);
  if (PushButton* b = m_missionBtn.get()) b->onClick.Remove(this, &MainPanel::OnMissionBtnClicked);
  if (PushButton* b = m_mostWantedBtn.get()) b->onClick.Remove(this, &MainPanel::OnFamousBtnClicked);
  if (PushButton* b = m_vipButton.get()) b->onClick.Remove(this, &MainPanel::OnVipBtnClicked);
  if (PushButton* b = m_settingsBtn.get()) b->onClick.Remove(this, &MainPanel::OnSettingsBtnClicked);
  // Removed without checking whether Start added it, since by now isInitialized may have changed
  // and no longer tells which path Start took.
  GameDatas::onLoadComplete->Remove(this, &MainPanel::SetupPanel);
  AUIPanel::OnDestroy();
}

// Both branches must list the same event and handler pairs. The card events belong to OfferCard as
// a class rather than to one card, so a single subscription serves the four cards, and one left
// behind would still point at this panel after its destruction. The free-currency press reuses the
// police station handler.
void MainPanel::AttachCardEvents(bool attach) {
  if (attach) {
    OfferCard::clickAcceptAction->Add(this, &MainPanel::OnAcceptBtnClicked);
    OfferCard::clickNextAction->Add(this, &MainPanel::OnClickNext);
    OfferCard::clickBestOfferAction->Add(this, &MainPanel::OnClickBestOffer);
    OfferCard::clickGetFreeHard->Add(this, &MainPanel::OnPoliceStationButtonClicked);
    OfferCard::clickUnlockRV->Add(this, &MainPanel::OnClickUnlockRV);
    OfferCard::clickFamousUnlockRV->Add(this, &MainPanel::OnClickFamousUnlockRV);
  } else {
    OfferCard::clickAcceptAction->Remove(this, &MainPanel::OnAcceptBtnClicked);
    OfferCard::clickNextAction->Remove(this, &MainPanel::OnClickNext);
    OfferCard::clickBestOfferAction->Remove(this, &MainPanel::OnClickBestOffer);
    OfferCard::clickGetFreeHard->Remove(this, &MainPanel::OnPoliceStationButtonClicked);
    OfferCard::clickUnlockRV->Remove(this, &MainPanel::OnClickUnlockRV);
    OfferCard::clickFamousUnlockRV->Remove(this, &MainPanel::OnClickFamousUnlockRV);
  }
}

// The first three showings never interrupt the player, nor does the return from a case.
void MainPanel::ShowInterstitialOnEnable() {
  // OpenTime is raised only after this test, so showings with the counter at 0, 1 and 2 skip the
  // ad and the fourth is the first that can have one. ignoreAD is used up by a single showing,
  // even when the counter alone would have skipped the ad.
  if (*OpenTime < 3 || *ignoreAD) {
    *ignoreAD = false;
  } else {
    MainSceneManager::ShowInterstitial(Constant::game_out);
  }
  *OpenTime += 1;
}

// ---- the screen ----

std::vector<PushButton*> MainPanel::BottomButtons() const {
  // Leaves out unset buttons, so callers can use the returned pointers without a null check.
  std::vector<PushButton*> buttons;
  for (const auto& ref : {m_policeStationButton, m_mostWantedBtn, m_missionBtn, m_vipButton, m_settingsBtn}) {
    if (PushButton* button = ref.get()) buttons.push_back(button);
  }
  return buttons;
}

// Returns null for an index outside 0 to 3 as well as for an unset card, so callers need just one
// check.
OfferCard* MainPanel::offerCard(int index) const {
  return index >= 0 && index < kCardCount ? m_offerCards[static_cast<size_t>(index)].get() : nullptr;
}

// Reads the state back from the canvas group instead of a separate flag. Without a group the
// answer is true.
bool MainPanel::CanClick() const {
  const platform::CanvasGroup* group = m_offerCanvasGroup.get();
  return !group || group->interactable;
}

// Covers the bottom buttons and the offer strip together. blocksRaycasts follows interactable, so
// a disabled strip does not catch touches either.
void MainPanel::CanClick(bool value) {
  for (PushButton* button : BottomButtons()) button->isInteractable(value);
  if (platform::CanvasGroup* group = m_offerCanvasGroup.get()) {
    group->interactable = value;
    group->blocksRaycasts = value;
  }
}

// Without save data it returns before changing anything, leaving m_redoCardSetup set for a later
// call. CanClick(true) must come before SetRedPointNotifications: it enables the missions button
// along with the others, and the second call then locks it again for a player who has not unlocked
// missions.
void MainPanel::SetupPanel() {
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) return;
  CanClick(true);
  if (FXManager* fx = FXManager::Instance()) fx->SetCameraPos(glm::vec3(kHubX, 0.0f, 0.0f), false);
  SetRedPointNotifications();
  // Ten xp fill the gauge: 7 xp gives a fill of 0.7.
  if (platform::Image* gauge = m_gaugeImg.get()) gauge->SetFillAmount(static_cast<float>(datas->xp()) * 0.1f);
  // The rank is read from diamonds(); the currency that pays for special cases is
  // hardCurrencies(), a separate value.
  if (platform::Text* level = m_levelTxt.get()) level->text = "LVL " + std::to_string(datas->diamonds());
  UpdateBadge();
  // Has to run before the deal below, which reads m_inFamousChance, and before SetupLevelIndexes
  // clears the selectLevelInOrder flag that this call reads.
  UpdateDealKind();
  ShowTopCanvases();
  // Jumps to the closed position first, so that GlideTopIn has a distance to travel on the next
  // frame.
  if (RectTransformSizeLerp* tuto = m_tutoSizeLerp.get()) tuto->SetPos(0, true);
  if (RectTransformPositionsLerp* top = M_TopParentPosLerp.get()) top->SetPos(0, true);
  StartCoroutine(GlideTopIn());
  ShowBottomBtns(true);
  // The flag starts true, so the first setup deals. Coming back from a sub-screen without the flag
  // keeps the cards on the table. The order matters: case indexes first, then the rewards written
  // to those cases' rows, then the hidden start poses, and last the reveal that moves the cards
  // out of them.
  if (m_redoCardSetup) {
    m_redoCardSetup = false;
    SetupLevelIndexes();
    SetupLevelRewardsAndInitCards();
    ResetCardsPoses();
    StartCoroutine(RevealCards());
  }
  RefreshSpecialCard();
}

// The hint and the rank block wake with the panel, so they glide in from the next frame on.
platform::Coroutine MainPanel::GlideTopIn() {
  co_await platform::NextFrame{};
  if (RectTransformSizeLerp* tuto = m_tutoSizeLerp.get()) tuto->SetPos(1, false);
  if (RectTransformPositionsLerp* top = M_TopParentPosLerp.get()) top->SetPos(1, false);
}

// Runs on every setup, also without a new deal, so card 0 follows the deal kind that was just
// worked out.
void MainPanel::RefreshSpecialCard() {
  if (OfferCard* card = offerCard(0)) {
    card->SetUpCardInfos();
    card->InitSpecialMode(m_inFamousChance);
  }
}

void MainPanel::SetRedPointNotifications() {
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) return;
  // Clamped at zero before the cast, because a negative price turned into an unsigned 64-bit
  // number would become huge and the comparison would fail.
  const uint64_t famousPrice = static_cast<uint64_t>(std::max(ApplicationManager::GetFamousHardPrice(), 0));
  ShowObject(m_mostWantedAvailableNotif, datas->hardCurrencies() >= famousPrice);

  // Missions open at rank 2, or at once on the two channels tested here.
  const bool missionsUnlocked = datas->diamonds() > 1 || Constant::IsCommonChannel() || Constant::IsSucaiChannel();
  if (PushButton* missions = m_missionBtn.get()) missions->isInteractable(missionsUnlocked);
  ShowObject(m_missionUnlockInfo, !missionsUnlocked);
  if (missionsUnlocked) {
    // Completion is brought up to date before the next line asks whether something can be claimed.
    datas->SetAllCurrentMissionCompletion();
    ShowObject(m_missionAvailableNotif, datas->HasDailyMissionToClaimOrSecretCaseNotYetDone());
  } else {
    ShowObject(m_missionAvailableNotif, false);
  }

  platform::Animator* stationAnimator = m_policeStationBtnAnimator.get();
  // PoliceStationUpgradesCount returns the largest int32_t, so the level test passes for any level
  // a station reaches in practice and affordability decides.
  const bool upgradable = datas->coins() >= ApplicationManager::GetCurrentPoliceStationUpgradeCost() &&
                          datas->policeStationLevel() < PoliceStationUpgradesCount() - 1;
  if (upgradable) {
    ShowObject(m_policeStationUpgradeAvailableNotif, true);
    if (datas->policeStationLevel() == 0) {
      if (stationAnimator) stationAnimator->SetBool("on", true);
      // The action may be run long after this call, so it captures a Ref to the button and checks
      // it when pressed, rather than keeping a raw pointer or the panel itself.
      const platform::Ref<PushButton> station = m_policeStationButton;
      OnFirstPolicyStationInvoke->Invoke([station] {
        if (PushButton* button = station.get()) button->OnClick();
      });
    }
  } else {
    if (stationAnimator) stationAnimator->SetBool("on", false);
    ShowObject(m_policeStationUpgradeAvailableNotif, false);
  }
}

// The last badge whose rank the player has reached.
void MainPanel::UpdateBadge() {
  const GameConfig* config = ApplicationManager::config();
  const GameAssets* assets = ApplicationManager::assets();
  GameDatas* datas = ApplicationManager::datas();
  platform::Image* badge = m_badgeImg.get();
  if (!config || !assets || !datas || !badge) return;
  const std::vector<int32_t>& levels = config->game.changeOfBadgeLevels;
  // There is no early exit, so a later match replaces an earlier one, which relies on the levels
  // being listed in rising order. With levels 0, 5 and 10 and rank 7, the first two match and
  // badge 1 stays. The loop stops at the shorter of the two lists.
  for (size_t k = 0; k < assets->badges.size() && k < levels.size(); ++k) {
    if (datas->diamonds() >= static_cast<uint64_t>(std::max(levels[k], 0))) {
      badge->sprite = platform::Resources::Load<platform::Sprite>("badges/" + assets->badges[k]);
    }
  }
}

void MainPanel::ShowTopCanvases() {
  if (!UIManager.get()) return;
  UIManager->ShowTopCanvas<Tarvel::MoneyTopCanvas>();
  UIManager->ShowTopCanvas<Tarvel::OptionsTopCanvas>();
}

// ---- bottom buttons ----

void MainPanel::ShowBottomBtns(bool resetStartPos) {
  if (resetStartPos) {
    for (const auto& lerp : m_bottomBtnPosLerps) {
      if (RectTransformPositionsLerp* l = lerp.get()) l->SetPos(kBottomHidden, true);
    }
  }
  GameDatas* datas = ApplicationManager::datas();
  const bool onlyLast = !datas || datas->levelFinishedCount() <= 0;
  // Showing and hiding share one handle, so starting either stops the other. Two sequences running
  // together would send the same buttons to opposite positions.
  StopCoroutine(m_bottomSequence);
  m_bottomSequence = StartCoroutine(ShowBottomSequence(onlyLast));
}

// Before the first case is solved only the last button (settings) is offered. The buttons
// wake with the panel, so they glide from the next frame on.
platform::Coroutine MainPanel::ShowBottomSequence(bool onlyLast) {
  co_await platform::NextFrame{};
  if (onlyLast) {
    if (!m_bottomBtnPosLerps.empty()) {
      if (RectTransformPositionsLerp* last = m_bottomBtnPosLerps.back().get()) last->SetPos(kBottomShown, false);
    }
    co_return;
  }
  for (size_t k = 0; k < m_bottomBtnPosLerps.size(); ++k) {
    if (k > 0) co_await platform::WaitForSeconds(kBottomBtnDelay);
    if (RectTransformPositionsLerp* l = m_bottomBtnPosLerps[k].get()) l->SetPos(kBottomShown, false);
  }
}

void MainPanel::HideBottomBtns(int keptIndex, bool instant) {
  StopCoroutine(m_bottomSequence);
  m_bottomSequence = StartCoroutine(HideBottomSequence(keptIndex, instant));
}

// A keptIndex outside the list, such as -1, keeps no button and hides the whole row. With index 0
// kept, button 1 moves without a wait, button 2 follows 0.1 s later and button 3 another 0.1 s
// later. The instant flag affects only the glide; the waits between buttons remain.
platform::Coroutine MainPanel::HideBottomSequence(int keptIndex, bool instant) {
  if (keptIndex >= 0 && static_cast<size_t>(keptIndex) < m_bottomBtnPosLerps.size()) {
    if (RectTransformPositionsLerp* kept = m_bottomBtnPosLerps[static_cast<size_t>(keptIndex)].get()) {
      kept->SetPos(kBottomKept, instant);
    }
  }
  bool first = true;
  for (size_t k = 0; k < m_bottomBtnPosLerps.size(); ++k) {
    if (static_cast<int>(k) == keptIndex) continue;
    if (!first) co_await platform::WaitForSeconds(kBottomBtnDelay);
    first = false;
    if (RectTransformPositionsLerp* l = m_bottomBtnPosLerps[k].get()) l->SetPos(kBottomHidden, instant);
  }
}

// Presses go off first, so a second button cannot start another opening during the fade. They come
// back when the panel is next enabled and SetupPanel runs.
void MainPanel::OpenPanelUnderCover(int keptIndex, Tarvel::UI::TypeKey panel, std::function<void()> beforeOpen) {
  CanClick(false);
  HideBottomBtns(keptIndex, false);
  FXManager* fx = FXManager::Instance();
  if (!fx) return;
  // Subscribed before FadeIn is called, so the end of the fade cannot be missed, even with a delay
  // of 0. Inside, beforeOpen goes before OpenPanel so the new panel is ready when it appears, and
  // the cover lifts last.
  fx->onFadeInFinished.AddFor(this, [this, panel, beforeOpen] {
    if (beforeOpen) beforeOpen();
    if (UIManager.get()) UIManager->OpenPanel(panel, true, false);
    if (FXManager* cover = FXManager::Instance()) cover->FadeOut(false);
  });
  fx->FadeIn(0.0f, false);
}

// Also the handler for the free-currency press on a card. The event tells listeners that the
// station button was used, whichever of the two started it.
void MainPanel::OnPoliceStationButtonClicked() {
  OpenPanelUnderCover(0, Tarvel::UI::TypeKey::Of<PoliceStationPanel>());
  OnPolicyStationBtnClickInvoke->Invoke();
}

void MainPanel::OnMissionBtnClicked() { OpenPanelUnderCover(1, Tarvel::UI::TypeKey::Of<MissionPanel>()); }

void MainPanel::OnFamousBtnClicked() { OpenCollectionOnTab(2, FamousPanel::kFamousTabIndex); }

// The VIP cases are collected on the most-wanted screen, so the VIP button leads there, on
// its VIP tab (and the most-wanted button on its famous tab): the screen is never left
// covered with nothing opened under the cover.
void MainPanel::OnVipBtnClicked() { OpenCollectionOnTab(3, FamousPanel::kVIPTabIndex); }

// The tab is changed in the beforeOpen step, while the screen is covered, so the player does not
// see it switch. If the panel cannot be found, the tab change is skipped and the opening still
// goes ahead.
void MainPanel::OpenCollectionOnTab(int keptIndex, int tab) {
  OpenPanelUnderCover(keptIndex, Tarvel::UI::TypeKey::Of<FamousPanel>(), [this, tab] {
    if (FamousPanel* collections = UIManager.get() ? UIManager->GetPanel<FamousPanel>() : nullptr) {
      collections->ChangeTab(tab);
    }
  });
}

void MainPanel::OnSettingsBtnClicked() {
  if (UIManager.get()) UIManager->OpenPopup<SettingsPopup>();
}

// The station's manager knows how many upgrades its rooms hold; until the station screen
// places one, no upgrade counts as the last.
int32_t MainPanel::PoliceStationUpgradesCount() { return std::numeric_limits<int32_t>::max(); }

// ---- the deal ----

void MainPanel::UpdateDealKind() {
  GameDatas* datas = ApplicationManager::datas();
  const GameAssets* assets = ApplicationManager::assets();
  const int32_t finished = datas ? datas->levelFinishedCount() : 0;
  const bool inOrder = assets && assets->selectLevelInOrder;
  const bool famousLeft = datas && !datas->GetAvailableFamousLevels().empty();
  m_inFamousChance = famousLeft && finished > 0 && finished % 5 == 0 && !inOrder;
  m_inColdCaseChance = !m_inFamousChance && finished > 0 && finished % 3 == 0 && !inOrder;
  m_currentCaseHardCurrencyCost =
      m_inFamousChance ? ApplicationManager::GetFamousHardPrice() : ApplicationManager::GetCurrentColdCaseCost();
}

// The in-order flag and test level apply to one deal and are cleared here. In a famous deal card 0
// is left out of the regular draw and gets its index from the famous cases instead.
void MainPanel::SetupLevelIndexes() {
  if (GameAssets* assets = ApplicationManager::assets()) {
    assets->testLevel.clear();
    assets->selectLevelInOrder = false;
  }
  DealRegularCases(m_inFamousChance ? 1 : 0);
  if (m_inFamousChance) {
    if (OfferCard* card = offerCard(0)) card->levelIndex = FamousCaseIndex();
  }
}

// The first deals follow the predefined start list; later ones draw unfinished cases, and
// repeat finished ones once every case has been solved. A case whose content was refused at
// start is never dealt.
void MainPanel::DealRegularCases(int first) {
  GameDatas* datas = ApplicationManager::datas();
  const GameAssets* assets = ApplicationManager::assets();
  const GameConfig* config = ApplicationManager::config();
  if (!datas || !assets) return;
  const int32_t n = ApplicationManager::GetAssetNewLevelLength();
  const std::vector<int32_t>& finished = datas->finishedCases();
  const bool useOld = config && config->game.useOldLevel;
  const std::vector<PredefinedLevels>& predefined = useOld ? assets->predefinedLevels : assets->predefinedNewLevels;
  // The number of finished cases picks the start list: after 2 finished cases the deal uses
  // predefined[2]. Past the end of the lists, start is null and the cards are drawn from the pool.
  const PredefinedLevels* start = finished.size() < predefined.size() ? &predefined[finished.size()] : nullptr;

  std::vector<int32_t> pool;
  int32_t playable = 0;
  // The pool holds cases neither refused nor finished, while playable also counts the finished
  // ones. With 5 cases, 0 and 2 finished and 4 refused, the pool is {1, 3} and playable is 4.
  for (int32_t i = 0; i < n; ++i) {
    const bool refused = AssetLookups::IsNewLevelRefused(i);
    if (!refused) ++playable;
    if (!refused && std::find(finished.begin(), finished.end(), i) == finished.end()) pool.push_back(i);
  }
  std::vector<int32_t> dealt;
  for (int k = first; k < kCardCount; ++k) {
    OfferCard* card = offerCard(k);
    int32_t index = 0;
    // The list is indexed by card number, not by deal order, so when first is 1 its entry 0 goes
    // unused. A missing or refused entry falls through to the pool for that card alone.
    if (start && static_cast<size_t>(k) < start->levelIDs.size() &&
        !AssetLookups::IsNewLevelRefused(start->levelIDs[static_cast<size_t>(k)])) {
      index = start->levelIDs[static_cast<size_t>(k)];
    } else if (!pool.empty()) {
      const size_t pick = static_cast<size_t>(platform::Random::Range(0, static_cast<int>(pool.size())));
      index = pool[pick];
      // Taking the pick out of the pool keeps later pool draws in this deal from repeating it. The
      // lookup relies on Range leaving out its upper bound.
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    } else {
      // Every playable case is finished: any of them but those already on the table, unless
      // there are fewer of them than cards.
      do {
        // Redraws while the case is refused, or already on the table when there are enough cases
        // for four different cards. With 3 playable cases repeats are accepted, since insisting on
        // a fourth different one would never end. With none playable the loop ends after one draw.
        index = platform::Random::Range(0, n);
      } while (playable > 0 &&
               ((std::find(dealt.begin(), dealt.end(), index) != dealt.end() && playable >= kCardCount) ||
                AssetLookups::IsNewLevelRefused(index)));
    }
    dealt.push_back(index);
    if (card) card->levelIndex = index;
  }
}

int32_t MainPanel::FamousCaseIndex() const {
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) return 0;
  std::vector<int32_t> available = datas->GetAvailableFamousLevels();
  // Refused cases are dropped from a local list before the draw; the saved data is not changed.
  available.erase(std::remove_if(available.begin(), available.end(), &AssetLookups::IsFamousLevelRefused),
                  available.end());
  if (available.empty()) return 0;
  return available[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(available.size())))];
}

void MainPanel::SetupLevelRewardsAndInitCards() {
  const GameConfig* config = ApplicationManager::config();
  if (!config) return;
  const GameSettings& game = config->game;
  // Each range starts at least one gap above the previous result. With a gap of 10, r1 = 30 makes
  // r2 start at 40; if r2 is 70, r3 starts at 80. With a positive gap the three differ and r3 is
  // the highest, provided the configured maximums leave room.
  const int32_t gap = game.minimumCaseRewardGap;
  const int32_t r1 = platform::Random::Range(gap, game.worstCaseMaxReward);
  const int32_t r2 = platform::Random::Range(r1 + gap, game.midCaseMaxReward);
  const int32_t r3 = platform::Random::Range(r2 + gap, game.bestCaseMaxReward);
  const int32_t multiplier = game.rewardMultiplier;

  if (OfferCard* special = offerCard(0)) {
    if (LevelConfig* row = special->Level()) row->Reward = game.coldCaseReward * multiplier;
  }
  std::vector<int32_t> rewards = {r1, r2, r3};
  // Deals the three rewards to cards 1 to 3 in random order, removing each once used, so the best
  // offer can stand in any of these places.
  for (int k = 1; k < kCardCount && !rewards.empty(); ++k) {
    const size_t pick = static_cast<size_t>(platform::Random::Range(0, static_cast<int>(rewards.size())));
    const int32_t reward = rewards[pick];
    if (OfferCard* card = offerCard(k)) {
      // The multiplier is applied only when storing, so the comparison with r3 below still uses
      // the plain value. The row is filled in before SetUpCardInfos runs.
      if (LevelConfig* row = card->Level()) row->Reward = reward * multiplier;
      card->isBestOffer = reward == r3;
      card->SetUpCardInfos();
    }
    rewards.erase(rewards.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  if (OfferCard* special = offerCard(0)) special->InitSpecialMode(m_inFamousChance);
}

// In an ordinary deal card 0 takes no part: it is parked on the left and the strip starts at
// position 1. In a special deal it waits on the right with the others and the strip starts at 0.
void MainPanel::ResetCardsPoses() {
  for (const auto& ref : m_offerCards) {
    if (OfferCard* card = ref.get()) card->SetToHiddenRight();
  }
  const bool special = m_inColdCaseChance || m_inFamousChance;
  if (!special) {
    if (OfferCard* card = offerCard(0)) card->SetToHiddenLeft();
  }
  if (RectTransformPositionsLerp* strip = m_cardsParentRectLerp.get()) strip->SetPos(special ? 0 : 1, true);
}

platform::Coroutine MainPanel::RevealCards() {
  co_await platform::NextFrame{};
  // The special card enters first and brings its own wait, which is why card 1 adds none in the
  // loop. In an ordinary deal card 1 therefore opens the reveal.
  if (m_inColdCaseChance || m_inFamousChance) {
    if (OfferCard* card = offerCard(0)) card->MoveToCenter();
    co_await platform::WaitForSeconds(kRevealDelay);
  }
  for (int k = 1; k < kCardCount; ++k) {
    if (k > 1) co_await platform::WaitForSeconds(kRevealDelay);
    if (OfferCard* card = offerCard(k)) card->MoveToCenter();
  }
}

platform::Coroutine MainPanel::ClickableAfter(float seconds) {
  co_await platform::WaitForSeconds(seconds);
  CanClick(true);
}

// ---- choosing a card ----

void MainPanel::OnAcceptBtnClicked(int32_t cardIndex) {
  CanClick(false);
  // Sent for any accepted card of a special deal: taking a regular card counts as refusing the
  // special one.
  if (m_inColdCaseChance || m_inFamousChance) SendSpecialOfferEvent(cardIndex);
  // Only card 0 can cost anything, and a cost of 0 means a video has already paid for it, so that
  // case goes straight to StartCase.
  if (cardIndex == 0 && m_currentCaseHardCurrencyCost != 0) {
    GameDatas* datas = ApplicationManager::datas();
    OfferCard* special = offerCard(0);
    const uint64_t price = static_cast<uint64_t>(std::max(m_currentCaseHardCurrencyCost, 0));
    if (m_inFamousChance && datas && special) {
      // Paid for once, a famous case stays open: a lost one starts again free.
      if (datas->GetFamousLevelUnlocked(special->levelIndex)) {
        StartCase(cardIndex);
        return;
      }
      ApplicationManager::RemoveHardCurrency(price);
      datas->SetFamousLevelUnlocked(special->levelIndex);
    } else if (m_inColdCaseChance) {
      ApplicationManager::RemoveHardCurrency(price);
    }
    // After a payment the start waits 1.75 s; presses stay off during the wait because
    // CanClick(false) ran at the top.
    StartCoroutine(StartCaseAfter(kPaidStartDelay, cardIndex));
    return;
  }
  StartCase(cardIndex);
}

void MainPanel::SendSpecialOfferEvent(int32_t cardIndex) {
  OfferCard* special = offerCard(0);
  if (!special) return;
  // The famous row is looked up through Constant by the card's index, the cold case row through
  // the card itself. A missing row sends an empty case name rather than no event.
  const LevelConfig* row = m_inFamousChance ? Constant::GetFamousLevelConfig(special->levelIndex) : special->Level();
  Parameters parameters{{"CaseName", row ? row->caseType : std::string()},
                        {"Status", std::string(cardIndex == 0 ? "Accepted" : "Refused")}};
  AnalyticsCenter::SendEvent(m_inFamousChance ? "FamousCase" : "ColdCase", parameters, kOfferEventProviders);
}

platform::Coroutine MainPanel::StartCaseAfter(float seconds, int32_t cardIndex) {
  co_await platform::WaitForSeconds(seconds);
  StartCase(cardIndex);
}

// Moves the strip one card on: from card 1 it glides to position 2. Presses return after 0.7 s.
void MainPanel::OnClickNext(int32_t cardIndex) {
  CanClick(false);
  for (PushButton* button : {m_policeStationButton.get(), m_mostWantedBtn.get(), m_missionBtn.get()}) {
    if (button) button->SetInteractable(true);
  }
  ShowBottomBtns(false);
  if (OfferCard* card = offerCard(cardIndex)) card->MoveToLeft();
  if (RectTransformPositionsLerp* strip = m_cardsParentRectLerp.get()) strip->SetPos(cardIndex + 1, false);
  StartCoroutine(ClickableAfter(kMoveDelay));
}

void MainPanel::OnClickBestOffer(int32_t cardIndex) {
  CanClick(false);
  m_clickedCardIndex = cardIndex;
  // The video's result arrives later, when the panel may be gone, so the callback holds a Ref and
  // checks it instead of capturing this.
  const platform::Ref<MainPanel> self = this;
  MainSceneManager::ShowRewardedVideo(
      [self](bool success) {
        if (MainPanel* panel = self.get()) panel->OnVideoResult(&MainPanel::ShowBestOffer, success);
      },
      Constant::bestOffer);
}

// Presses were turned off before the video. A failed one turns them on again here; after a success
// that duty passes to the method being called.
void MainPanel::OnVideoResult(void (MainPanel::*onSuccess)(), bool success) {
  if (!success) {
    CanClick(true);
    return;
  }
  (this->*onSuccess)();
}

// Card 0 is not searched, since only cards 1 to 3 are marked when rewards are dealt. If none is
// marked, presses are restored at once; otherwise the timer at the end does so after the cards
// have moved.
void MainPanel::ShowBestOffer() {
  int best = -1;
  for (int k = 1; k < kCardCount; ++k) {
    if (OfferCard* card = offerCard(k); card && card->isBestOffer) best = k;
  }
  if (best < 0) {
    CanClick(true);
    return;
  }
  for (int k = 1; k < kCardCount; ++k) {
    OfferCard* card = offerCard(k);
    if (!card) continue;
    if (k == best) {
      card->MoveToCenter();
      card->SetAcceptBtnOnly();
    } else {
      card->MoveToLeft();
    }
  }
  if (RectTransformPositionsLerp* strip = m_cardsParentRectLerp.get()) strip->SetPos(best, false);
  StartCoroutine(ClickableAfter(kMoveDelay));
}

void MainPanel::OnClickUnlockRV() {
  CanClick(false);
  const platform::Ref<MainPanel> self = this;
  MainSceneManager::ShowRewardedVideo(
      [self](bool success) {
        if (MainPanel* panel = self.get()) {
          panel->CanClick(true);
          if (success) panel->UnlockColdCase();
        }
      },
      Constant::mainPanel_unlock);
}

// The cost must be zero before OnAcceptBtnClicked is called, or the case would be charged for in
// currency after the video was watched.
void MainPanel::UnlockColdCase() {
  m_currentCaseHardCurrencyCost = 0;
  if (OfferCard* card = offerCard(0)) card->UnlockRVCase();
  OnAcceptBtnClicked(0);
}

void MainPanel::OnClickFamousUnlockRV() {
  CanClick(false);
  const platform::Ref<MainPanel> self = this;
  MainSceneManager::ShowRewardedVideo(
      [self](bool success) {
        if (MainPanel* panel = self.get()) {
          panel->CanClick(true);
          if (success) panel->UnlockFamousStep();
        }
      },
      Constant::mainPanel_unlock);
}

// One more video towards the famous case; the third opens it and starts it.
void MainPanel::UnlockFamousStep() {
  GameDatas* datas = ApplicationManager::datas();
  OfferCard* card = offerCard(0);
  if (!datas || !card) return;
  // The count is raised first and the unlock state asked afterwards, so the video that completes
  // the set starts the case straight away. The earlier ones only refresh the card through
  // InitSpecialMode.
  datas->IncreaseFamousLevelRVCount(card->levelIndex);
  if (datas->GetFamousLevelUnlocked(card->levelIndex)) {
    card->UnlockFamousRVCase();
    m_currentCaseHardCurrencyCost = 0;
    OnAcceptBtnClicked(0);
  }
  card->InitSpecialMode(true);
}

// ---- starting the case ----

void MainPanel::StartCase(int32_t cardIndex) {
  if (RectTransformPositionsLerp* top = M_TopParentPosLerp.get()) top->SetPos(0, false);
  StopCoroutine(m_bottomSequence);
  m_bottomSequence = StartCoroutine(HideBottomSequence(-1, false));
  if (RectTransformSizeLerp* tuto = m_tutoSizeLerp.get()) tuto->SetPos(0, false);
  m_clickedCardIndex = cardIndex;
  if (OfferCard* chosen = offerCard(cardIndex)) m_currentLevelIndex = chosen->levelIndex;
  const bool ordinary = !m_inColdCaseChance && !m_inFamousChance;
  for (int k = 0; k < kCardCount; ++k) {
    if (k == cardIndex || (ordinary && k == 0)) continue;
    if (OfferCard* card = offerCard(k)) card->MoveToLeft();
  }
  if (UIManager.get()) {
    UIManager->HideTopCanvas<Tarvel::MoneyTopCanvas>();
    UIManager->HideTopCanvas<Tarvel::OptionsTopCanvas>();
  }
  FXManager* fx = FXManager::Instance();
  if (!fx) return;
  // As in OpenPanelUnderCover, the handler is added before the fade begins.
  fx->onFadeInFinished.AddFor(this, [this] { LoadLevelOnFadeComplete(); });
  fx->FadeIn(kCaseFadeDelay, true);
}

// Only card 0 is special: a regular card picked during a famous or cold deal still starts as a
// NormalCase. The game panel is opened and given the case before StartGame, and the cover lifts
// only after both.
void MainPanel::LoadLevelOnFadeComplete() {
  CaseType caseType = CaseType::NormalCase;
  if (m_clickedCardIndex == 0) caseType = m_inFamousChance ? CaseType::FamousCase : CaseType::ColdCase;
  if (UIManager.get()) {
    if (GamePanel* hud = UIManager->OpenPanel<GamePanel>(true, false)) hud->Init(m_currentLevelIndex, caseType);
  }
  if (GameManager* game = GameManager::Instance()) game->StartGame(m_currentLevelIndex, caseType);
  if (FXManager* fx = FXManager::Instance()) fx->FadeOut(true);
}

}  // namespace Tarvel::Scene::MainScene::UI
