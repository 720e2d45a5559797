#include "meta/FamousTab.h"

#include <string>

#include "app/ApplicationManager.h"
#include "data/GameDatas.h"
#include "game/FXManager.h"
#include "meta/CollectionPages.h"
#include "platform/core/GameObject.h"
#include "ui/PushButton.h"

namespace Tarvel::Scene::MainScene::UI {

using Tarvel::FamousPhotoCard;
using Tarvel::UI::PushButton;

void FamousTab::Start() {
  m_betweenCardDelay = kBetweenCardDelay;
  CollectionPages::MakePagePoints(m_pagePointPrefab, m_pagePointParent, kCaseCount, m_cardCountPerPage,
                                  m_pagePointList);
  CollectionPages::AttachNavButtons(m_navBtns, this, &FamousTab::OnClickLeftNavBtn, &FamousTab::OnClickRightNavBtn);
}

void FamousTab::OnDestroy() {
  CollectionPages::DetachNavButtons(m_navBtns, this, &FamousTab::OnClickLeftNavBtn, &FamousTab::OnClickRightNavBtn);
}

void FamousTab::OnEnable() { Init(); }

void FamousTab::Init() {
  if (FXManager* fx = FXManager::Instance()) fx->SetCameraPos(glm::vec3(kCameraX, 0.0f, 0.0f), false);
  m_currentPage = 0;
  const GameDatas* datas = ApplicationManager::datas();
  if (platform::Text* completion = m_caseCompletionTxt.get()) {
    completion->text = std::to_string(datas ? datas->famousLevelFinishedCount() : 0) + "/" + std::to_string(kCaseCount);
  }
  StartCoroutine(BuildPageAfter(kBuildDelay));
}

platform::Coroutine FamousTab::BuildPageAfter(float seconds) {
  co_await platform::WaitForSeconds{seconds};
  ClearCreateAndShowPage();
}

int32_t FamousTab::PageCount() const { return CollectionPages::PageCount(m_pagePointList); }

void FamousTab::ClearPage() {
  for (const auto& card : m_currentPagefamousCards) {
    // Hidden at once, so the page's grid frees its cell before the card is gone.
    if (FamousPhotoCard* shown = card.get()) {
      shown->gameObject().SetActive(false);
      platform::Object::Destroy(shown->gameObject());
    }
  }
  m_currentPagefamousCards.clear();
}

void FamousTab::ClearCreateAndShowPage() {
  ClearPage();
  for (int32_t slot : CollectionPages::PageSlots(m_currentPage, m_cardCountPerPage, kCaseCount)) {
    platform::GameObject* made = platform::Instantiate(m_famousCardPrefab, m_famousCaseContainer.get());
    FamousPhotoCard* card = made ? made->GetComponent<FamousPhotoCard>() : nullptr;
    if (!card) continue;
    card->SetCardInfo(slot);
    m_currentPagefamousCards.emplace_back(card);
  }
  CollectionPages::FocusPagePoint(m_pagePointList, m_currentPage);
  CollectionPages::ShowNavButtons(m_navBtns, m_currentPage, PageCount(), !m_pagePointList.empty());
  // A page left before all its cards appeared stops revealing them.
  StopCoroutine(m_showSequence);
  m_showSequence = StartCoroutine(ShowCards());
}

platform::Coroutine FamousTab::ShowCards() {
  const std::vector<platform::Ref<FamousPhotoCard>> cards = m_currentPagefamousCards;
  for (size_t k = 0; k < cards.size(); ++k) {
    if (k > 0) co_await platform::WaitForSeconds{m_betweenCardDelay};
    if (FamousPhotoCard* card = cards[k].get()) card->ShowCard();
  }
}

void FamousTab::RefreshPage() {
  for (const auto& card : m_currentPagefamousCards) {
    if (FamousPhotoCard* shown = card.get()) shown->SetCardInfo(shown->m_caseId);
  }
}

void FamousTab::OnClickLeftNavBtn() {
  m_currentPage = CollectionPages::PreviousPage(m_currentPage, PageCount());
  ClearCreateAndShowPage();
}

void FamousTab::OnClickRightNavBtn() {
  m_currentPage = CollectionPages::NextPage(m_currentPage, PageCount());
  ClearCreateAndShowPage();
}

}  // namespace Tarvel::Scene::MainScene::UI
