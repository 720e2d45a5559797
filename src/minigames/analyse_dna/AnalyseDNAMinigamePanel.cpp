/*
 * Turns button presses into two static events, onColorButtonClicked and onRetryButtonClicked,
 * behind one shared gate of three conditions: the screen fade, the finished flag and m_emptying.
 * An accepted retry closes the gate itself, and the manager's onEmptyingFinished opens it again.
 * Init lays out the recipe and resets the gate for a new step.
 */
#include "minigames/analyse_dna/AnalyseDNAMinigamePanel.h"

#include "game/FXManager.h"
#include "game/Level.h"
#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"
#include "platform/core/GameObject.h"
#include "ui/SizeLerpOpening.h"

void AnalyseDNAMinigamePanel::Awake() {
  AUIPanel::Awake();
  AnalyseDNAMinigameManager::onEmptyingFinished->Add(this, &AnalyseDNAMinigamePanel::OnEmptyingFinished);
  if (Tarvel::UI::PushButton* retry = m_retryButton.get()) {
    retry->onClick.Add(this, &AnalyseDNAMinigamePanel::OnRetryButtonClick);
  }
}

void AnalyseDNAMinigamePanel::Start() {
  for (size_t i = 0; i < m_colorsButtons.size(); ++i) {
    Tarvel::UI::PushButton* button = m_colorsButtons[i].get();
    if (!button) continue;
    const auto index = static_cast<int32_t>(i);
    // The lambda copies index, so each button keeps its own number after the loop. AddFor
    // registers it under this panel, which is how OnDestroy can drop it with RemoveAllOf, as a
    // lambda has no name to pass to Remove.
    button->onClick.AddFor(this, [this, index] { OnClickColorButton(index); });
  }
}

void AnalyseDNAMinigamePanel::OnDestroy() {
  // The event is static and not owned by the panel, so the subscription has to be taken back here.
  AnalyseDNAMinigameManager::onEmptyingFinished->Remove(this, &AnalyseDNAMinigamePanel::OnEmptyingFinished);
  if (Tarvel::UI::PushButton* retry = m_retryButton.get()) {
    retry->onClick.Remove(this, &AnalyseDNAMinigamePanel::OnRetryButtonClick);
  }
  for (const auto& button : m_colorsButtons) {
    if (button) button->onClick.RemoveAllOf(this);
  }
  AUIPanel::OnDestroy();
}

void AnalyseDNAMinigamePanel::Init(const std::array<platform::Color, 3>& colorsToUse,
                                   const std::array<float, 3>& liquidHeights,
                                   std::shared_ptr<platform::Sprite> revealSprite) {
  if (platform::Animator* reveal = m_revealAnimator.get()) reveal->gameObject().SetActive(false);
  if (platform::Image* face = m_revealImage.get()) face->sprite = std::move(revealSprite);
  Level::minigameFinished = false;
  m_emptying = false;

  // The heights are cumulative tops, so a band's size is the difference between two of them. With
  // a 200 high column and heights 0.3, 0.6 and 0.9, the tops are 60, 120 and 180, and each band is
  // 60 high.
  const float columnHeight = m_liquidImagesContainer ? m_liquidImagesContainer->rect().height : 0.0f;
  float bottom = 0.0f;
  for (size_t i = 0; i < colorsToUse.size(); ++i) {
    if (i < m_colorsButtonsInnerImage.size() && m_colorsButtonsInnerImage[i]) {
      m_colorsButtonsInnerImage[i]->color = colorsToUse[i];
    }
    if (platform::Image* band = m_liquidImages[i].get()) band->color = colorsToUse[i];
    if (platform::RectTransform* band = m_liquidImagesRectT[i].get()) {
      const float top = columnHeight * liquidHeights[i];
      band->SetAnchoredPosition({band->anchoredPosition().x, bottom});
      band->SetSizeDelta({band->sizeDelta().x, top - bottom});
      bottom = top;
    }
  }
  if (gameObject().activeInHierarchy()) SizeLerpOpening::Open(*this, m_sizeLerps);
}

void AnalyseDNAMinigamePanel::OnClickColorButton(int32_t index) {
  if (*FXManager::IsFading || *Level::minigameFinished || m_emptying) return;
  onColorButtonClicked->Invoke(index);
}

void AnalyseDNAMinigamePanel::OnRetryButtonClick() {
  if (*FXManager::IsFading || *Level::minigameFinished || m_emptying) return;
  // Set before the event is raised: if a listener finished the emptying at once, setting the flag
  // afterwards would leave the buttons blocked.
  m_emptying = true;
  onRetryButtonClicked->Invoke();
}

void AnalyseDNAMinigamePanel::OnEmptyingFinished() { m_emptying = false; }

void AnalyseDNAMinigamePanel::OnSecondChanceGranted() {
  // Both flags must be cleared first, because OnRetryButtonClick tests them and would ignore the
  // call.
  Level::minigameFinished = false;
  m_emptying = false;
  OnRetryButtonClick();
}

void AnalyseDNAMinigamePanel::StartRevealDelay() {
  if (gameObject().activeInHierarchy()) StartCoroutine(RevealDelay());
}

platform::Coroutine AnalyseDNAMinigamePanel::RevealDelay() {
  co_await platform::WaitForSeconds{kRevealDelaySeconds};
  // The reference is read after the wait, since the animator may have gone in the meantime.
  if (platform::Animator* reveal = m_revealAnimator.get()) reveal->gameObject().SetActive(true);
}
