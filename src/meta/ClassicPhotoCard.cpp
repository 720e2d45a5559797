#include "meta/ClassicPhotoCard.h"

#include <algorithm>

#include "app/ApplicationManager.h"
#include "data/Constant.h"
#include "data/GameDatas.h"
#include "platform/core/Resources.h"
#include "platform/core/Utf8.h"
#include "platform/io/Localization.h"
#include "platform/render/Sprite.h"

namespace Tarvel {

void ClassicPhotoCard::SetCardInfo(int32_t caseId) {
  if (const LevelConfig* row = Constant::GetNewLevelConfig(caseId)) {
    if (platform::Text* name = m_caseName.get()) {
      name->text = platform::Utf8::ToUpper(platform::Localization::Get(row->caseNameKey));
    }
  }
  m_caseId = caseId;
  UpdateState();
  m_initialized = true;
}

// Coming back to the gallery shows the cases solved since.
void ClassicPhotoCard::OnEnable() {
  if (m_initialized) UpdateState();
}

void ClassicPhotoCard::UpdateState() {
  const GameDatas* datas = ApplicationManager::datas();
  const LevelConfig* row = Constant::GetNewLevelConfig(m_caseId);
  if (!datas || !row) return;
  const std::vector<int32_t>& finished = datas->finishedCases();
  const bool solved = std::find(finished.begin(), finished.end(), m_caseId) != finished.end();
  if (platform::Text* culprit = m_culpritName.get()) {
    culprit->text = solved ? platform::Utf8::ToUpper(row->characterName) : kUnknownCulprit;
  }
  for (const auto& stamp : m_bustedGOs) {
    if (platform::GameObject* go = stamp.get()) go->SetActive(solved);
  }
  if (platform::Image* background = m_caseBackground.get()) {
    background->sprite =
        platform::Resources::Load<platform::Sprite>(solved ? row->characterSprite : row->offerCardSprite);
  }
  if (platform::Animator* animator = m_animator.get()) animator->SetTrigger("Show");
}

}  // namespace Tarvel
