#include "meta/VIPPhotoCard.h"

#include <algorithm>
#include <string>

#include "app/ApplicationManager.h"
#include "data/Constant.h"
#include "data/GameDatas.h"
#include "game/FXManager.h"
#include "platform/io/Localization.h"
#include "ui/PushButton.h"

namespace Tarvel {

namespace {

using Tarvel::UI::PushButton;

uint64_t Rank() {
  const GameDatas* datas = ApplicationManager::datas();
  return datas ? datas->diamonds() : 0;
}

}  // namespace

void VIPPhotoCard::Awake() {
  if (PushButton* b = m_rvUnlockButton.get()) b->onClick.Add(this, &VIPPhotoCard::OnClickRVUnlockButton);
  if (PushButton* b = m_payButton.get()) b->onClick.Add(this, &VIPPhotoCard::OnClickPayButton);
  if (PushButton* b = m_playBtn.get()) b->onClick.Add(this, &VIPPhotoCard::OnClickPlayBtn);
}

void VIPPhotoCard::OnDestroy() {
  if (PushButton* b = m_rvUnlockButton.get()) b->onClick.Remove(this, &VIPPhotoCard::OnClickRVUnlockButton);
  if (PushButton* b = m_payButton.get()) b->onClick.Remove(this, &VIPPhotoCard::OnClickPayButton);
  if (PushButton* b = m_playBtn.get()) b->onClick.Remove(this, &VIPPhotoCard::OnClickPlayBtn);
}

void VIPPhotoCard::SetCardInfo(int32_t caseId) {
  m_caseId = caseId;
  if (PushButton* video = m_rvUnlockButton.get()) video->m_RVKey = Constant::famousPanel_vip;
  ShowEmptySlot(caseId == kEmptySlot);
  if (caseId == kEmptySlot) {
    SetActive(m_bustedGO, false);
    SetActive(m_playBtn, false);
    return;
  }
  ShowCulprit(Constant::GetVIPLevelConfig(caseId), ApplicationManager::GetVipCaseReward());
  const GameDatas* datas = ApplicationManager::datas();
  const bool done = datas && datas->GetVIPLevelDone(caseId);
  const int32_t unlockLevel = Constant::GetVIPUnlockLevelById(caseId);
  const bool unlocked = Constant::IsVIPUnlock(caseId);
  const bool rankReached = Rank() >= static_cast<uint64_t>(std::max(unlockLevel, 0));
  SetActive(m_bustedGO, done);
  if (platform::Text* rankText = m_unlockLevelTxt.get()) {
    rankText->text = platform::Localization::Get(kUnlockLevelTerm, {{"0", std::to_string(unlockLevel)}});
    rankText->gameObject().SetActive(!rankReached);
  }
  SetActive(m_buttonContainer, rankReached);
  SetActive(m_playBtn, unlocked && !done);
  SetActive(m_rvUnlockButton, !done && !unlocked);
  SetActive(m_payButton, !done && !unlocked);
  if (rankReached) ShowUnlockButtons(caseId);
}

void VIPPhotoCard::ShowUnlockButtons(int32_t caseId) {
  SetText(m_rVCountTxt,
          std::to_string(Constant::GetRVNum(caseId)) + "/" + std::to_string(Constant::GetVipRVNum(caseId)));
  const int32_t price = Constant::GetVipGemPrice(caseId);
  SetText(m_hardPriceTxt, std::to_string(price));
  if (PushButton* pay = m_payButton.get()) pay->isInteractable(Affords(price));
}

void VIPPhotoCard::OnClickRVUnlockButton() { onRVButtonClicked->Invoke(m_caseId); }

// The gems pay for this one play: nothing is kept as unlocked. A press during a screen fade
// charges nothing: that check comes before the price.
void VIPPhotoCard::OnClickPayButton() {
  if (*FXManager::IsFading) return;
  const int32_t price = Constant::GetVipGemPrice(m_caseId);
  if (!Affords(price)) return;
  if (PushButton* pay = m_payButton.get()) pay->isInteractable(false);
  ApplicationManager::RemoveHardCurrency(static_cast<uint64_t>(price));
  onPlayButtonClicked->Invoke(m_caseId, kPaidPlayDelay);
}

void VIPPhotoCard::OnClickPlayBtn() { onPlayButtonClicked->Invoke(m_caseId, 0.0f); }

}  // namespace Tarvel
