#include "meta/MissionDisplay.h"

#include <cctype>

#include "app/ApplicationManager.h"
#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "data/Constant.h"
#include "data/GameDatas.h"
#include "platform/ui/RectTransform.h"
#include "ui/PushButton.h"

namespace Tarvel {

namespace {

// The descriptions are shown in capitals; letters outside ASCII (Chinese) have no case.
std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void MissionDisplay::Start() {
  if (UI::PushButton* claim = m_claimButton.get()) claim->onClick.Add(this, &MissionDisplay::OnClickClaimBtn);
  platform::Localization::onLanguageChanged->Add(this, &MissionDisplay::LocalizeDescription);
}

void MissionDisplay::OnDestroy() {
  if (UI::PushButton* claim = m_claimButton.get()) claim->onClick.Remove(this, &MissionDisplay::OnClickClaimBtn);
  platform::Localization::onLanguageChanged->Remove(this, &MissionDisplay::LocalizeDescription);
}

void MissionDisplay::CheckAndUpdateDisplay(int32_t index) {
  m_index = index;
  GameDatas* datas = ApplicationManager::datas();
  if (!datas) return;
  m_currentMission = datas->GetCurrentMission(index);
  if (!m_currentMission) return;
  // Asking for the progress also records a mission that has just been completed.
  datas->SetCurrentMissionCompletion(index, m_currentProgessValue, m_targetValue, m_missionCompleted);
  const bool claimed = datas->GetDailyMissionClaimed(index);
  SetActive(m_rewardContainer, !claimed);
  SetActive(m_gaugeContainer, !claimed);
  SetActive(m_completedContainer, claimed);
  if (UI::PushButton* claim = m_claimButton.get()) claim->gameObject().SetActive(!claimed && m_missionCompleted);
  if (!claimed) {
    SetRewardInfo();
    SetGaugeInfo();
  }
  SetRequierementInfos();
}

std::string MissionDisplay::DescriptionTerm(const MissionInfo& mission) {
  std::string term = MissionTypeName(mission.missionType);
  if (mission.missionType == MissionType::CheckXMinigameCount) {
    term += MiniGameTypeName(mission.miniGameType);
    if (!mission.subGameType.empty()) term += "_" + mission.subGameType;
  }
  return term;
}

void MissionDisplay::SetRequierementInfos() {
  const MissionInfo& mission = *m_currentMission;
  const bool collect = mission.missionType == MissionType::CollectXSoftCurrency ||
                       mission.missionType == MissionType::CollectXHardCurrency;
  SetActive(m_collectMissionContainer, collect);
  SetActive(m_normalMissionContainer, !collect);
  if (collect) {
    if (platform::Text* value = m_collectMissionValueTxt.get()) value->text = std::to_string(m_targetValue);
    if (platform::Image* icon = m_collectMissionIcon.get()) {
      icon->sprite = CurrencySprite(mission.missionType == MissionType::CollectXHardCurrency);
    }
    return;
  }
  m_missionInfoLocalize = DescriptionTerm(mission);
  m_localizeParamManager.clear();
  m_localizeParamManager["COUNT"] = std::to_string(m_targetValue);
  if (mission.missionType == MissionType::CheckSpecificFamousCaseIndexXFinished) {
    const LevelConfig* famous = Constant::GetFamousLevelConfig(mission.value);
    m_localizeParamManager["CRIMINAL"] = famous ? famous->characterName : std::string();
  }
  LocalizeDescription();
}

void MissionDisplay::LocalizeDescription() {
  platform::Text* info = m_missionInfoTxt.get();
  if (!info || m_missionInfoLocalize.empty()) return;
  info->text =
      UpperCase(platform::Localization::GetCounted(m_missionInfoLocalize, m_targetValue, m_localizeParamManager));
}

void MissionDisplay::SetRewardInfo() {
  if (platform::Image* icon = m_rewardIcon.get()) icon->sprite = CurrencySprite(m_currentMission->rewardIsHardCurrency);
  if (platform::Text* value = m_rewardValueTxt.get()) value->text = std::to_string(m_currentMission->reward);
}

// The bar is not capped: progress past the target draws it wider than the gauge.
void MissionDisplay::SetGaugeInfo() {
  if (platform::Text* text = m_gaugeCompletionTxt.get()) {
    text->text = std::to_string(m_currentProgessValue) + "/" + std::to_string(m_targetValue);
  }
  platform::Image* gauge = m_gaugeImg.get();
  platform::RectTransform* rect = gauge ? gauge->rectTransform() : nullptr;
  if (!rect) return;
  const float ratio =
      m_targetValue > 0 ? static_cast<float>(m_currentProgessValue) / static_cast<float>(m_targetValue) : 1.0f;
  m_gaugeSizeDelta = {m_gaugeWidthMax * ratio, rect->sizeDelta().y};
  rect->SetSizeDelta(m_gaugeSizeDelta);
}

void MissionDisplay::OnClickClaimBtn() {
  GameDatas* datas = ApplicationManager::datas();
  // Only a completed, unclaimed mission pays.
  if (!datas || !m_currentMission || !m_missionCompleted || datas->GetDailyMissionClaimed(m_index)) return;
  const auto reward = static_cast<uint64_t>(m_currentMission->reward > 0 ? m_currentMission->reward : 0);
  if (m_currentMission->rewardIsHardCurrency) {
    ApplicationManager::AddHardCurrency(reward, false);
  } else {
    ApplicationManager::AddCoins(reward, false);
  }
  if (platform::ParticleSystem* burst = m_claimPS.get()) burst->Play();
  datas->SetDailyMissionClaimed(m_index);
  onMissionClaimedAction->Invoke();
  CheckAndUpdateDisplay(m_index);
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::missionReward, false);
}

void MissionDisplay::SetActive(const platform::Ref<platform::GameObject>& object, bool value) {
  if (platform::GameObject* go = object.get()) go->SetActive(value);
}

std::shared_ptr<platform::Sprite> MissionDisplay::CurrencySprite(bool hard) const {
  const size_t k = hard ? 1 : 0;
  return k < m_currencySprites.size() ? m_currencySprites[k] : nullptr;
}

}  // namespace Tarvel
