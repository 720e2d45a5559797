#pragma once
// The most-wanted screen: the player's album of culprits in three tabs, the famous
// criminals, the VIP cases and the regular ("classic") cases. Famous and VIP cases are
// unlocked and played from their photo cards here; the regular ones are only shown, they
// are played from the main panel.
#include <cstdint>
#include <vector>

#include "data/CaseType.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/AUIPanel.h"

namespace Tarvel::UI {
class PushButton;
}

namespace Tarvel::Scene::MainScene::UI {

class FamousTab;
class VIPTab;

class FamousPanel : public Tarvel::UI::AUIPanel {
 public:
  // The tabs, in their order on the screen.
  static constexpr int kFamousTabIndex = 0;
  static constexpr int kVIPTabIndex = 1;
  static constexpr int kClassicTabIndex = 2;
  static constexpr float kCaseFadeDelay = 0.5f;
  static constexpr float kCameraX = -80.0f;

  // set by content
  platform::Ref<platform::GameObject> m_blockClickGO;
  std::vector<platform::Ref<Tarvel::UI::PushButton>> m_tabsButtons;
  std::vector<platform::Ref<platform::GameObject>> m_tabBtnHighlightedContainers;
  std::vector<platform::Ref<platform::GameObject>> m_tabContainers;
  platform::Ref<FamousTab> m_famousTab;
  platform::Ref<VIPTab> m_vipTab;

  // The screen takes presses while the click blocker is hidden.
  bool CanClick() const;
  void CanClick(bool value);

  void ChangeTab(int index);
  void OnClickTabButton(int index);
  // The tab in view (-1 before any was shown).
  int currentTab() const { return m_currentTab; }

  void OnPlayButtonClicked(int32_t caseId, float delay);
  void OnVIPPlayButtonClicked(int32_t caseId, float delay);
  void LaunchCase(int32_t caseId, float delay, CaseType caseType);
  void StartCase();
  void OnRVButtonClicked_famous(int32_t caseId);
  void OnRVButtonClicked_vip(int32_t caseId);
  void OnBackButtonPressed() override;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  platform::Coroutine StartCaseAfter(float seconds);
  void OnCaseFadeInFinished();
  void OnFamousVideoResult(bool success);
  void OnVIPVideoResult(bool success);
  void ShowCaseVideo(int32_t caseId, const char* adPosition, void (FamousPanel::*onResult)(bool));

  int32_t m_actualCaseId = 0;
  CaseType m_actualCaseType = CaseType::FamousCase;
  int m_currentTab = -1;
};

}  // namespace Tarvel::Scene::MainScene::UI
