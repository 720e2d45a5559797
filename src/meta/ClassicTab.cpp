#include "meta/ClassicTab.h"

#include <string>

#include "app/ApplicationManager.h"
#include "data/GameDatas.h"
#include "platform/core/GameObject.h"

namespace Tarvel::Scene::MainScene::UI {

void ClassicTab::Start() {
  for (int32_t caseId = 0; caseId < kCaseCount; ++caseId) {
    platform::GameObject* made = platform::Instantiate(m_classicCardPrefab, m_classicCaseContainer.get());
    Tarvel::ClassicPhotoCard* card = made ? made->GetComponent<Tarvel::ClassicPhotoCard>() : nullptr;
    if (!card) continue;
    card->SetCardInfo(caseId);
    m_cards.emplace_back(card);
  }
}

void ClassicTab::OnEnable() {
  const GameDatas* datas = ApplicationManager::datas();
  const size_t solved = datas ? datas->finishedCases().size() : 0;
  if (platform::Text* completion = m_caseCompletionTxt.get()) {
    completion->text = std::to_string(solved) + "/" + std::to_string(kCaseCount);
  }
}

}  // namespace Tarvel::Scene::MainScene::UI
