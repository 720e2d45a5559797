/*
 * Puts one famous case on its card and turns presses into class-wide events. SetCardInfo picks one
 * of four looks (empty slot, solved, unlocked or locked), and only the locked one goes on to
 * ShowLockedButtons for the video count and the price. The video and free play buttons just pass
 * on the case id, while the pay button takes the gems and unlocks the case itself before it asks
 * for play. The press handlers use the id that SetCardInfo stored, so that call has to come first.
 */
#include "meta/FamousPhotoCard.h"

#include <string>

#include "app/ApplicationManager.h"
#include "data/Constant.h"
#include "data/GameDatas.h"
#include "game/FXManager.h"
#include "ui/PushButton.h"

namespace Tarvel {

using Tarvel::UI::PushButton;

void FamousPhotoCard::Awake() {
  if (PushButton* b = m_rvUnlockButton.get()) b->onClick.Add(this, &FamousPhotoCard::OnClickRVUnlockButton);
  if (PushButton* b = m_payButton.get()) b->onClick.Add(this, &FamousPhotoCard::OnClickPayButton);
  if (PushButton* b = m_playWithoutPayingButton.get()) {
    b->onClick.Add(this, &FamousPhotoCard::OnClickPlayWithoutPayingButton);
  }
}

void FamousPhotoCard::OnDestroy() {
  if (PushButton* b = m_rvUnlockButton.get()) b->onClick.Remove(this, &FamousPhotoCard::OnClickRVUnlockButton);
  if (PushButton* b = m_payButton.get()) b->onClick.Remove(this, &FamousPhotoCard::OnClickPayButton);
  if (PushButton* b = m_playWithoutPayingButton.get()) {
    b->onClick.Remove(this, &FamousPhotoCard::OnClickPlayWithoutPayingButton);
  }
}

void FamousPhotoCard::SetCardInfo(int32_t caseId) {
  // A card reused for another case forgets the old count, so going from a case with 0 videos to
  // one with 2 plays no burst.
  if (caseId != m_caseId) m_shownRVCount = -1;
  m_caseId = caseId;
  if (PushButton* video = m_rvUnlockButton.get()) video->m_RVKey = Constant::famousPanel_1;
  SetActive(m_bustedGO, false);
  ShowEmptySlot(caseId == kEmptySlot);
  if (caseId == kEmptySlot) return;
  ShowCulprit(Constant::GetFamousLevelConfig(caseId), ApplicationManager::GetFamousReward());
  const GameDatas* datas = ApplicationManager::datas();
  // Solved is tested before unlocked, so a case that is both shows the stamp and no buttons.
  if (datas && datas->GetFamousLevelDone(caseId)) {
    SetActive(m_bustedGO, true);
    SetActive(m_rvUnlockButton, false);
    SetActive(m_payButton, false);
    SetActive(m_playWithoutPayingButton, false);
  } else if (datas && datas->GetFamousLevelUnlocked(caseId)) {
    SetActive(m_rvUnlockButton, false);
    SetActive(m_payButton, false);
    SetActive(m_playWithoutPayingButton, true);
  } else {
    ShowLockedButtons(caseId);
  }
}

void FamousPhotoCard::ShowLockedButtons(int32_t caseId) {
  SetActive(m_rvUnlockButton, true);
  SetActive(m_payButton, true);
  SetActive(m_playWithoutPayingButton, false);
  const GameDatas* datas = ApplicationManager::datas();
  const int32_t count = datas ? datas->GetFamousLevelRVCount(caseId) : 0;
  SetText(m_rVCountTxt, std::to_string(count) + "/" + std::to_string(kVideosToUnlock));
  // With 1 shown before and 2 now the burst plays; on a first showing the old count is -1 and it
  // stays quiet.
  if (count > m_shownRVCount && m_shownRVCount >= 0) {
    if (platform::ParticleSystem* burst = m_UpdateRVPS.get()) burst->Play();
  }
  m_shownRVCount = count;
  const int32_t price = ApplicationManager::GetFamousHardPrice();
  SetText(m_hardPriceTxt, std::to_string(price));
  const bool affordable = Affords(price);
  if (PushButton* pay = m_payButton.get()) pay->isInteractable(affordable);
  SetPulse(affordable);
}

void FamousPhotoCard::SetPulse(bool on) {
  for (const auto& scale : m_hardAutoScales) {
    if (AutoScaleLoop* loop = scale.get()) on ? loop->StartLoop() : loop->StopLoop();
  }
}

void FamousPhotoCard::OnClickRVUnlockButton() { onRVButtonClicked->Invoke(m_caseId); }

// A press during a screen fade charges nothing: that check comes before the price.
void FamousPhotoCard::OnClickPayButton() {
  if (*FXManager::IsFading) return;
  const int32_t price = ApplicationManager::GetFamousHardPrice();
  // The balance is checked again at the press, since the button's state dates from the last time
  // the card was filled.
  if (!Affords(price)) return;
  if (PushButton* pay = m_payButton.get()) pay->isInteractable(false);
  SetPulse(false);
  ApplicationManager::RemoveHardCurrency(static_cast<uint64_t>(price));
  // The unlock is stored before the event goes out, so listeners already find the case open.
  if (GameDatas* datas = ApplicationManager::datas()) datas->SetFamousLevelUnlocked(m_caseId);
  if (platform::ParticleSystem* gems = m_gemPS.get()) gems->Play();
  onPlayButtonClicked->Invoke(m_caseId, kPaidPlayDelay);
}

void FamousPhotoCard::OnClickPlayWithoutPayingButton() { onPlayButtonClicked->Invoke(m_caseId, 0.0f); }

}  // namespace Tarvel
