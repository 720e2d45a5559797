#pragma once
// One row of the daily missions screen: what the mission asks (a described task, or an amount
// of a currency to collect), its reward, its progress gauge and the claim button. A claimed
// mission shows the claimed look and offers nothing more, so it pays once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/MissionInfo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/io/Localization.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tarvel::UI {
class PushButton;
}

namespace Tarvel {

class MissionDisplay : public platform::Behaviour {
 public:
  static constexpr float kGaugeWidthMax = 217.0f;

  // set by content
  platform::Ref<platform::GameObject> m_normalMissionContainer;
  platform::Ref<platform::Text> m_missionInfoTxt;
  platform::Ref<platform::GameObject> m_collectMissionContainer;
  platform::Ref<platform::Text> m_collectMissionValueTxt;
  platform::Ref<platform::Image> m_collectMissionIcon;
  platform::Ref<platform::GameObject> m_rewardContainer;
  platform::Ref<platform::Image> m_rewardIcon;
  platform::Ref<platform::Text> m_rewardValueTxt;
  platform::Ref<platform::GameObject> m_gaugeContainer;
  platform::Ref<platform::Image> m_gaugeImg;
  platform::Ref<platform::Text> m_gaugeCompletionTxt;
  platform::Ref<Tarvel::UI::PushButton> m_claimButton;
  platform::Ref<platform::ParticleSystem> m_claimPS;
  platform::Ref<platform::GameObject> m_completedContainer;
  // [0] the coin icon, [1] the hard-currency icon
  std::vector<std::shared_ptr<platform::Sprite>> m_currencySprites;
  float m_gaugeWidthMax = kGaugeWidthMax;

  // The description's term and its parameters ("COUNT", "CRIMINAL"), kept so that the text
  // follows a change of language.
  std::string m_missionInfoLocalize;
  platform::Localization::Params m_localizeParamManager;

  // Raised after every claim.
  static inline platform::Static<platform::Event<>> onMissionClaimedAction;

  // Shows mission `index` of the day's set as it stands now.
  void CheckAndUpdateDisplay(int32_t index);
  void OnClickClaimBtn();

  const MissionInfo* currentMission() const { return m_currentMission; }
  bool missionCompleted() const { return m_missionCompleted; }

  void Start() override;
  void OnDestroy() override;

  // The term key describing a mission: the type's name, and for minigame counts the minigame's
  // name and "_" and the sub-kind when there is one ("CheckXMinigameCountScan_Fingerprint").
  static std::string DescriptionTerm(const MissionInfo& mission);

 private:
  void SetRequierementInfos();
  void SetRewardInfo();
  void SetGaugeInfo();
  void LocalizeDescription();
  void SetActive(const platform::Ref<platform::GameObject>& object, bool value);
  std::shared_ptr<platform::Sprite> CurrencySprite(bool hard) const;

  const MissionInfo* m_currentMission = nullptr;
  bool m_missionCompleted = false;
  int32_t m_index = 0;
  int32_t m_currentProgessValue = 0;
  int32_t m_targetValue = 0;
  glm::vec2 m_gaugeSizeDelta{0.0f};
};

}  // namespace Tarvel
