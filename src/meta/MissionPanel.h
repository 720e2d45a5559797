#pragma once
// The daily missions screen: the day's three missions with their progress and rewards, the
// countdown to the next local midnight and the secret case, which opens once the three
// missions are completed (at once on the channels that unlock everything) and shows as
// resolved for the rest of the day once played.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "meta/MissionDisplay.h"
#include "platform/anim/Animator.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/AUIPanel.h"

namespace Tarvel::UI {
class PushButton;
}

namespace Tarvel::Scene::MainScene::UI {

class MissionPanel : public Tarvel::UI::AUIPanel {
 public:
  static constexpr int32_t kMissionCount = 3;
  static constexpr int32_t kSecretCaseCount = 7;
  static constexpr float kStartDelay = 0.5f;

  // set by content
  platform::Ref<platform::GameObject> m_blockClickGo;
  platform::Ref<platform::Text> m_timerTxt;
  platform::Ref<platform::Animator> m_panelAnimator;
  platform::Ref<platform::GameObject> m_resolvedContainer;
  std::vector<platform::Ref<platform::GameObject>> m_secretCaseLockGos;
  platform::Ref<platform::Text> m_secretCaseGaugeCompletionTxt;
  platform::Ref<platform::Image> m_secretCaseGaugeImg;
  platform::Ref<Tarvel::UI::PushButton> m_takeTheSecretCaseBtn;
  std::vector<platform::Ref<Tarvel::MissionDisplay>> m_missionDisplays;
  glm::vec2 m_gaugeSizeDelta{0.0f};
  float m_gaugeWidthMax = Tarvel::MissionDisplay::kGaugeWidthMax;

  int32_t m_secretCaseLevelIndex = 0;

  // The screen takes presses while the full-screen blocker is hidden.
  bool CanClick() const;
  void CanClick(bool value);

  void UpdateMissionInfos();
  void UpdateSecretCaseInfo();
  void RefreshPageInfos();
  void OnClickSecretCase();
  void OnBackButtonPressed() override;

  // "07:05:09": hours, minutes and seconds from `secondsLeft`.
  static std::string FormatCountdown(int64_t secondsLeft);

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetLocksActive(bool value);
  void UpdateTimer();
  platform::Coroutine StartSecretCase(int32_t index);
  void LaunchSecretCase(int32_t index);
};

}  // namespace Tarvel::Scene::MainScene::UI
