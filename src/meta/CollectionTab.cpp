#include "meta/CollectionTab.h"

#include <string>

#include "app/ApplicationManager.h"
#include "game/FXManager.h"
#include "meta/CollectionPages.h"
#include "meta/FamousPhotoCard.h"
#include "meta/VIPPhotoCard.h"
#include "platform/core/GameObject.h"
#include "ui/PushButton.h"

namespace Tarvel::Scene::MainScene::UI {

template <class Card>
void CollectionTab<Card>::Start() {
  m_betweenCardDelay = kBetweenCardDelay;
  CollectionPages::MakePagePoints(m_pagePointPrefab, m_pagePointParent, CaseCount(), m_cardCountPerPage,
                                  m_pagePointList);
  CollectionPages::AttachNavButtons(m_navBtns, this, &CollectionTab::OnClickLeftNavBtn,
                                    &CollectionTab::OnClickRightNavBtn);
}

template <class Card>
void CollectionTab<Card>::OnDestroy() {
  CollectionPages::DetachNavButtons(m_navBtns, this, &CollectionTab::OnClickLeftNavBtn,
                                    &CollectionTab::OnClickRightNavBtn);
}

template <class Card>
void CollectionTab<Card>::OnEnable() {
  Init();
}

template <class Card>
void CollectionTab<Card>::Init() {
  if (FXManager* fx = FXManager::Instance()) fx->SetCameraPos(glm::vec3(kCameraX, 0.0f, 0.0f), false);
  m_currentPage = 0;
  if (platform::Text* completion = m_caseCompletionTxt.get()) {
    completion->text = std::to_string(FinishedCaseCount()) + "/" + std::to_string(CaseCount());
  }
  this->StartCoroutine(BuildPageAfter(kBuildDelay));
}

template <class Card>
platform::Coroutine CollectionTab<Card>::BuildPageAfter(float seconds) {
  co_await platform::WaitForSeconds{seconds};
  ClearCreateAndShowPage();
}

template <class Card>
int32_t CollectionTab<Card>::PageCount() const {
  return CollectionPages::PageCount(m_pagePointList);
}

template <class Card>
void CollectionTab<Card>::ClearPage() {
  for (const auto& card : PageCards()) {
    // Hidden at once, so the page's grid frees its cell before the card is gone.
    if (Card* shown = card.get()) {
      shown->gameObject().SetActive(false);
      platform::Object::Destroy(shown->gameObject());
    }
  }
  PageCards().clear();
}

template <class Card>
void CollectionTab<Card>::ClearCreateAndShowPage() {
  ClearPage();
  for (int32_t slot : CollectionPages::PageSlots(m_currentPage, m_cardCountPerPage, CaseCount())) {
    platform::GameObject* made = platform::Instantiate(CardPrefab(), CaseContainer());
    Card* card = made ? made->GetComponent<Card>() : nullptr;
    if (!card) continue;
    card->SetCardInfo(slot);
    PageCards().emplace_back(card);
  }
  CollectionPages::FocusPagePoint(m_pagePointList, m_currentPage);
  CollectionPages::ShowNavButtons(m_navBtns, m_currentPage, PageCount(), !m_pagePointList.empty());
  // A page left before all its cards appeared stops revealing them.
  this->StopCoroutine(m_showSequence);
  m_showSequence = this->StartCoroutine(ShowCards());
}

template <class Card>
platform::Coroutine CollectionTab<Card>::ShowCards() {
  const std::vector<platform::Ref<Card>> cards = PageCards();
  for (size_t k = 0; k < cards.size(); ++k) {
    if (k > 0) co_await platform::WaitForSeconds{m_betweenCardDelay};
    if (Card* card = cards[k].get()) card->ShowCard();
  }
}

template <class Card>
void CollectionTab<Card>::RefreshPage() {
  for (const auto& card : PageCards()) {
    if (Card* shown = card.get()) shown->SetCardInfo(shown->m_caseId);
  }
}

template <class Card>
void CollectionTab<Card>::OnClickLeftNavBtn() {
  m_currentPage = CollectionPages::PreviousPage(m_currentPage, PageCount());
  ClearCreateAndShowPage();
}

template <class Card>
void CollectionTab<Card>::OnClickRightNavBtn() {
  m_currentPage = CollectionPages::NextPage(m_currentPage, PageCount());
  ClearCreateAndShowPage();
}

template class CollectionTab<Tarvel::FamousPhotoCard>;
template class CollectionTab<Tarvel::VIPPhotoCard>;

}  // namespace Tarvel::Scene::MainScene::UI
