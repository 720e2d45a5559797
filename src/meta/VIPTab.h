#pragma once
// The VIP tab of the most-wanted screen: the five VIP cases, four photo cards a page, with a
// dot per page and previous and next buttons. Each time the tab shows it starts again at
// page 0 with the count of solved VIP cases; the cards of a page are made afresh for it and
// appear one after another.
#include <cstdint>
#include <memory>
#include <vector>

#include "meta/PagePoint.h"
#include "meta/VIPPhotoCard.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace Tarvel::UI {
class PushButton;
}

namespace Tarvel::Scene::MainScene::UI {

class VIPTab : public platform::Behaviour {
 public:
  static constexpr int32_t kCaseCount = 5;
  static constexpr float kBuildDelay = 0.2f;
  static constexpr float kBetweenCardDelay = 0.1f;
  // Where the camera looks while the collections show.
  static constexpr float kCameraX = -80.0f;

  // set by content
  platform::Ref<platform::Text> m_caseCompletionTxt;
  std::shared_ptr<platform::Prefab> m_cardPrefab;
  platform::Ref<platform::Transform> m_caseContainer;
  std::vector<platform::Ref<Tarvel::UI::PushButton>> m_navBtns;  // [0] previous page, [1] next page
  std::shared_ptr<platform::Prefab> m_pagePointPrefab;
  platform::Ref<platform::Transform> m_pagePointParent;
  int32_t m_cardCountPerPage = 4;

  std::vector<platform::Ref<Tarvel::PagePoint>> m_pagePointList;
  int32_t m_currentPage = 0;
  std::vector<platform::Ref<Tarvel::VIPPhotoCard>> m_currentPageCards;
  int32_t m_actualCaseId = 0;

  void Init();
  void RefreshPage();
  void ClearPage();
  void ClearCreateAndShowPage();
  void OnClickLeftNavBtn();
  void OnClickRightNavBtn();

  int32_t PageCount() const;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  platform::Coroutine BuildPageAfter(float seconds);
  platform::Coroutine ShowCards();

  float m_betweenCardDelay = kBetweenCardDelay;
  platform::CoroutineHandle m_showSequence;
};

}  // namespace Tarvel::Scene::MainScene::UI
