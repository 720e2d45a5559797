#include "meta/OfferCard.h"

#include <algorithm>
#include <string>

#include "app/ApplicationManager.h"
#include "data/Constant.h"
#include "data/GameConfig.h"
#include "data/GameDatas.h"
#include "meta/OfferCardSkinChanger.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/io/Localization.h"
#include "platform/render/Sprite.h"
#include "ui/PushButton.h"

namespace Tarvel {

namespace {

using Tarvel::UI::PushButton;

void Show(const platform::Ref<PushButton>& button, bool shown) {
  if (PushButton* b = button.get()) b->gameObject().SetActive(shown);
}

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
  if (platform::Text* t = text.get()) t->text = value;
}

uint64_t HardCurrencies() {
  GameDatas* datas = ApplicationManager::datas();
  return datas ? datas->hardCurrencies() : 0;
}

}  // namespace

LevelConfig* OfferCard::Level() const { return Constant::GetNewLevelConfig(levelIndex); }

void OfferCard::Awake() {
  if (PushButton* b = m_acceptBtn.get()) b->onClick.Add(this, &OfferCard::OnAccept);
  if (PushButton* b = m_NextBtn.get()) b->onClick.Add(this, &OfferCard::OnNext);
  if (PushButton* b = m_closeBtn.get()) b->onClick.Add(this, &OfferCard::OnNext);
  if (PushButton* b = m_bestOffer.get()) b->onClick.Add(this, &OfferCard::OnBestOffer);
  if (PushButton* b = m_getFreeHardBtn.get()) b->onClick.Add(this, &OfferCard::OnGetFreeHard);
  if (PushButton* b = m_RVUnlockBtn.get()) b->onClick.Add(this, &OfferCard::OnUnlockRV);
  if (PushButton* b = m_famousRVUnlockBtn.get()) b->onClick.Add(this, &OfferCard::OnFamousUnlockRV);
}

void OfferCard::OnDestroy() {
  if (PushButton* b = m_acceptBtn.get()) b->onClick.Remove(this, &OfferCard::OnAccept);
  if (PushButton* b = m_NextBtn.get()) b->onClick.Remove(this, &OfferCard::OnNext);
  if (PushButton* b = m_closeBtn.get()) b->onClick.Remove(this, &OfferCard::OnNext);
  if (PushButton* b = m_bestOffer.get()) b->onClick.Remove(this, &OfferCard::OnBestOffer);
  if (PushButton* b = m_getFreeHardBtn.get()) b->onClick.Remove(this, &OfferCard::OnGetFreeHard);
  if (PushButton* b = m_RVUnlockBtn.get()) b->onClick.Remove(this, &OfferCard::OnUnlockRV);
  if (PushButton* b = m_famousRVUnlockBtn.get()) b->onClick.Remove(this, &OfferCard::OnFamousUnlockRV);
}

// ---- contents ----

void OfferCard::SetUpCardInfos() {
  if (m_commentOnRewards.empty()) return;
  LevelConfig* row = Level();
  if (!row) return;
  ShowCase(*row, platform::Localization::Get(row->caseNameKey), row->Reward);
  ShowCommentTier(row->Reward);
  Show(m_NextBtn, cardIndex != 3);
  if (PushButton* best = m_bestOffer.get()) best->m_RVKey = Constant::bestOffer;
  Show(m_bestOffer, cardIndex == 3 && !isBestOffer);
}

void OfferCard::ShowCase(const LevelConfig& row, const std::string& title, int64_t reward) {
  SetText(m_caseTypeTxt, title);
  if (platform::Image* picture = m_silhouetteImg.get()) {
    picture->sprite = platform::Resources::Load<platform::Sprite>(row.offerCardSprite);
  }
  SetText(m_rewardTxt, std::to_string(reward));
}

// The comment grows with the reward: tier k below the k-th step, the last tier above them all.
void OfferCard::ShowCommentTier(int32_t reward) {
  const GameConfig* config = ApplicationManager::config();
  const std::vector<int32_t> steps = config ? config->game.rewardRankSteps : std::vector<int32_t>{};
  size_t tier = 0;
  while (tier < steps.size() && tier < 3 && reward >= steps[tier]) ++tier;
  if (steps.size() < 3 && tier == steps.size()) tier = 3;
  for (size_t k = 0; k < m_commentOnRewards.size(); ++k) {
    if (platform::GameObject* comment = m_commentOnRewards[k].get()) comment->SetActive(k == tier);
  }
}

void OfferCard::InitSpecialMode(bool isFamous) {
  if (OfferCardSkinChanger* skin = m_skinChanger.get()) skin->ChangeSkin(isFamous);
  if (isFamous) {
    InitFamous();
  } else {
    InitCold();
  }
}

void OfferCard::InitFamous() {
  Show(m_RVUnlockBtn, false);
  if (LevelConfig* row = Constant::GetFamousLevelConfig(levelIndex)) {
    ShowCase(*row, row->characterName, ApplicationManager::GetFamousReward());
  }
  GameDatas* datas = ApplicationManager::datas();
  if (datas && datas->GetFamousLevelUnlocked(levelIndex)) {
    Show(m_acceptBtn, true);
    Show(m_getFreeHardBtn, false);
    Show(m_famousRVUnlockBtn, false);
    SetText(m_costTxt, platform::Localization::Get("free"));
    return;
  }
  const int32_t price = ApplicationManager::GetFamousHardPrice();
  const bool affordable = HardCurrencies() >= static_cast<uint64_t>(std::max(price, 0));
  SetText(m_costTxt, std::to_string(price));
  Show(m_acceptBtn, affordable);
  if (PushButton* video = m_famousRVUnlockBtn.get()) {
    const int32_t count = datas ? datas->GetFamousLevelRVCount(levelIndex) : 0;
    video->text(std::to_string(count) + "/" + std::to_string(kFamousVideos));
    video->m_RVKey = Constant::mainPanel_unlock;
  }
  Show(m_getFreeHardBtn, !affordable);
  Show(m_famousRVUnlockBtn, true);
}

void OfferCard::InitCold() {
  if (LevelConfig* row = Level()) ShowCase(*row, platform::Localization::Get(row->caseNameKey), row->Reward);
  Show(m_famousRVUnlockBtn, false);
  const int32_t price = ApplicationManager::GetCurrentColdCaseCost();
  const bool affordable = HardCurrencies() >= static_cast<uint64_t>(std::max(price, 0));
  SetText(m_costTxt, std::to_string(price));
  if (PushButton* video = m_RVUnlockBtn.get()) video->m_RVKey = Constant::mainPanel_unlock;
  Show(m_getFreeHardBtn, !affordable);
  Show(m_RVUnlockBtn, !affordable);
  Show(m_acceptBtn, affordable);
}

// ---- unlocks ----

void OfferCard::UnlockRVCase() {
  m_stopNoThxBtnAppearance = true;
  Show(m_closeBtn, false);
  SetText(m_costTxt, platform::Localization::Get("free"));
  Show(m_acceptBtn, true);
  Show(m_getFreeHardBtn, false);
  Show(m_RVUnlockBtn, false);
  if (platform::ParticleSystem* burst = m_unlockPS.get()) burst->Play();
}

void OfferCard::UnlockFamousRVCase() {
  if (platform::ParticleSystem* burst = m_unlockPS.get()) burst->Play();
}

void OfferCard::SetAcceptBtnOnly() {
  Show(m_acceptBtn, true);
  Show(m_NextBtn, false);
  Show(m_bestOffer, false);
}

// ---- the no-thanks button of card 0 ----

void OfferCard::OnEnable() {
  if (!m_closeBtn) return;
  Show(m_closeBtn, false);
  StartCoroutine(NoThanksAppearance());
}

platform::Coroutine OfferCard::NoThanksAppearance() {
  m_stopNoThxBtnAppearance = false;
  float remaining = kNoThanksDelay;
  while (remaining > 0.0f && !m_stopNoThxBtnAppearance) {
    co_await platform::NextFrame{};
    remaining -= platform::Time::deltaTime();
  }
  if (!m_stopNoThxBtnAppearance) Show(m_closeBtn, true);
}

// ---- moves ----

void OfferCard::SetToHiddenRight() {
  if (RectTransformPositionsLerp* lerp = m_rectPosLerp.get()) lerp->SetPos(kHiddenRight, true);
}

void OfferCard::SetToHiddenLeft() {
  if (RectTransformPositionsLerp* lerp = m_rectPosLerp.get()) lerp->SetPos(kLeft, true);
}

void OfferCard::MoveToCenter() {
  if (RectTransformPositionsLerp* lerp = m_rectPosLerp.get()) lerp->SetPos(kCentre, false);
}

void OfferCard::MoveToLeft() {
  if (RectTransformPositionsLerp* lerp = m_rectPosLerp.get()) lerp->SetPos(kLeft, false);
}

}  // namespace Tarvel
