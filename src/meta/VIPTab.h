#pragma once
// The VIP tab of the most-wanted screen: the five VIP cases, paged as every collection tab
// is, its count the solved VIP cases.
#include <cstdint>
#include <memory>
#include <vector>

#include "meta/CollectionTab.h"
#include "meta/VIPPhotoCard.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Tarvel::Scene::MainScene::UI {

class VIPTab : public CollectionTab<Tarvel::VIPPhotoCard> {
 public:
  static constexpr int32_t kCaseCount = 5;

  // set by content
  std::shared_ptr<platform::Prefab> m_cardPrefab;
  platform::Ref<platform::Transform> m_caseContainer;

  std::vector<platform::Ref<Tarvel::VIPPhotoCard>> m_currentPageCards;

 protected:
  int32_t CaseCount() const override { return kCaseCount; }
  int32_t FinishedCaseCount() const override;
  const std::shared_ptr<platform::Prefab>& CardPrefab() const override { return m_cardPrefab; }
  platform::Transform* CaseContainer() const override { return m_caseContainer.get(); }
  std::vector<platform::Ref<Tarvel::VIPPhotoCard>>& PageCards() override { return m_currentPageCards; }
};

}  // namespace Tarvel::Scene::MainScene::UI
