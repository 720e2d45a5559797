#pragma once
// The famous tab of the most-wanted screen: the fourteen famous criminals, paged as every
// collection tab is, its count the solved famous cases.
#include <cstdint>
#include <memory>
#include <vector>

#include "meta/CollectionTab.h"
#include "meta/FamousPhotoCard.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Tarvel::Scene::MainScene::UI {

class FamousTab : public CollectionTab<Tarvel::FamousPhotoCard> {
 public:
  static constexpr int32_t kCaseCount = 14;

  // set by content
  std::shared_ptr<platform::Prefab> m_famousCardPrefab;
  platform::Ref<platform::Transform> m_famousCaseContainer;

  std::vector<platform::Ref<Tarvel::FamousPhotoCard>> m_currentPagefamousCards;

 protected:
  int32_t CaseCount() const override { return kCaseCount; }
  int32_t FinishedCaseCount() const override;
  const std::shared_ptr<platform::Prefab>& CardPrefab() const override { return m_famousCardPrefab; }
  platform::Transform* CaseContainer() const override { return m_famousCaseContainer.get(); }
  std::vector<platform::Ref<Tarvel::FamousPhotoCard>>& PageCards() override { return m_currentPagefamousCards; }
};

}  // namespace Tarvel::Scene::MainScene::UI
