#pragma once
// What the famous and VIP tabs of the most-wanted screen share: four photo cards a page, a
// dot per page and previous and next buttons. Each time a tab shows it starts again at page 0
// with the count of its solved cases; the cards of a page are made afresh for it and appear
// one after another. Each tab names its own cases, card template and cards.
#include <cstdint>
#include <memory>
#include <vector>

#include "meta/PagePoint.h"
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

template <class Card>
class CollectionTab : public platform::Behaviour {
 public:
  static constexpr float kBuildDelay = 0.2f;
  static constexpr float kBetweenCardDelay = 0.1f;
  // Where the camera looks while the collections show.
  static constexpr float kCameraX = -80.0f;

  // set by content
  platform::Ref<platform::Text> m_caseCompletionTxt;
  std::vector<platform::Ref<Tarvel::UI::PushButton>> m_navBtns;  // [0] previous page, [1] next page
  std::shared_ptr<platform::Prefab> m_pagePointPrefab;
  platform::Ref<platform::Transform> m_pagePointParent;
  int32_t m_cardCountPerPage = 4;

  std::vector<platform::Ref<Tarvel::PagePoint>> m_pagePointList;
  int32_t m_currentPage = 0;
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

 protected:
  virtual int32_t CaseCount() const = 0;
  virtual int32_t FinishedCaseCount() const = 0;
  virtual const std::shared_ptr<platform::Prefab>& CardPrefab() const = 0;
  virtual platform::Transform* CaseContainer() const = 0;
  // The cards of the page shown.
  virtual std::vector<platform::Ref<Card>>& PageCards() = 0;

 private:
  platform::Coroutine BuildPageAfter(float seconds);
  platform::Coroutine ShowCards();

  float m_betweenCardDelay = kBetweenCardDelay;
  platform::CoroutineHandle m_showSequence;
};

}  // namespace Tarvel::Scene::MainScene::UI
