#pragma once
// The classic tab of the most-wanted screen: the gallery of the fifty regular cases, solved
// or not, with the count of solved ones. Its cards are made once, the first time it shows.
#include <cstdint>
#include <memory>
#include <vector>

#include "meta/ClassicPhotoCard.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace Tarvel::Scene::MainScene::UI {

class ClassicTab : public platform::Behaviour {
 public:
  static constexpr int32_t kCaseCount = 50;

  // set by content
  platform::Ref<platform::Text> m_caseCompletionTxt;
  std::shared_ptr<platform::Prefab> m_classicCardPrefab;
  platform::Ref<platform::Transform> m_classicCaseContainer;

  const std::vector<platform::Ref<Tarvel::ClassicPhotoCard>>& cards() const { return m_cards; }

  void Start() override;
  void OnEnable() override;

 private:
  std::vector<platform::Ref<Tarvel::ClassicPhotoCard>> m_cards;
};

}  // namespace Tarvel::Scene::MainScene::UI
