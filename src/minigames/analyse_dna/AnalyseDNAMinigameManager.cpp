#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"

#include <algorithm>
#include <numeric>

#include <glm/vec3.hpp>

#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "game/Level.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"

namespace {

float Sum(const std::array<float, 3>& heights) { return std::accumulate(heights.begin(), heights.end(), 0.0f); }

void PlaySound(const char* name) {
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(name, false);
}

}  // namespace

platform::Color AnalyseDNAMinigameManager::ChannelMask(int index) {
  switch (index) {
    case 0:
      return {1.0f, 0.0f, 0.0f, 1.0f};
    case 1:
      return {0.0f, 1.0f, 0.0f, 1.0f};
    default:
      return {0.0f, 0.0f, 1.0f, 1.0f};
  }
}

void AnalyseDNAMinigameManager::Init(int32_t stepIndex) {
  AMinigameManager::Init(stepIndex);
  AnalyseDNAMinigamePanel::onColorButtonClicked->Remove(this, &AnalyseDNAMinigameManager::OnColorButtonClicked);
  AnalyseDNAMinigamePanel::onRetryButtonClicked->Remove(this, &AnalyseDNAMinigameManager::OnRetryButtonClicked);
  AnalyseDNAMinigamePanel::onColorButtonClicked->Add(this, &AnalyseDNAMinigameManager::OnColorButtonClicked);
  AnalyseDNAMinigamePanel::onRetryButtonClicked->Add(this, &AnalyseDNAMinigameManager::OnRetryButtonClicked);
  if (platform::MetaballsRenderer* metaballs = m_metaballRenderer.get()) metaballs->SetColors(m_levelColors);
  if (AnalyseDNAMinigamePanel* panel = attachedUI->get()) panel->Init(m_levelColors, m_stepsHeight, m_revealFaceSprite);

  // The marks stand where the recipe's layers end. Only their height is set: they keep
  // their place across the tube, wherever in the level the step lies.
  if (m_bottomEdge && m_topEdge) {
    const float bottom = m_bottomEdge->position().y;
    const float top = m_topEdge->position().y;
    for (size_t i = 0; i < m_steps.size(); ++i) {
      LiquidBar* mark = m_steps[i].get();
      if (!mark) continue;
      const glm::vec3 at = mark->transform().position();
      mark->transform().SetPosition({at.x, bottom + (top - bottom) * m_stepsHeight[i], at.z});
    }
  }
  for (size_t i = 0; i < m_liquidRenderers.size(); ++i) {
    if (platform::MaterialRenderer* layer = m_liquidRenderers[i].get()) {
      layer->material().SetColor(ChannelMask(static_cast<int>(i)));
    }
  }
  // The drop timer starts empty: a press in the first spawn time pours nothing.
  m_spawnTime = 0.5f / m_spawnRate;
  m_spawnTimer = 0.0f;
  ResetLiquids();
}

void AnalyseDNAMinigameManager::ResetLiquids() {
  for (size_t i = 0; i < m_liquidHeights.size(); ++i) {
    const float height = i == 0 ? kBaseLayer : 0.0f;
    m_liquidHeights[i] = height;
    m_targetLiquidHeights[i] = height;
    if (platform::MaterialRenderer* layer = m_liquidRenderers[i].get())
      layer->material().SetFloat(kLiquidHeight, height);
  }
}

void AnalyseDNAMinigameManager::UpdateManager() {
  m_spawnTime = 0.5f / m_spawnRate;
  m_spawnTimer = std::min(m_spawnTimer + platform::Time::deltaTime(), m_spawnTime);
  UpdateHeight();
  CheckWinCondition();
}

bool AnalyseDNAMinigameManager::isFull() const { return Sum(m_targetLiquidHeights) >= 1.0f; }

bool AnalyseDNAMinigameManager::isPlayed() const { return gameObject().activeInHierarchy(); }

void AnalyseDNAMinigameManager::OnColorButtonClicked(int32_t index) {
  // The panel's events reach every analyse DNA step of the case; only the one being played pours.
  if (!isPlayed() || index < 0 || index >= kLiquidCount) return;
  if (isFull() || m_spawnTimer < m_spawnTime) return;
  StartCoroutine(AddHeight(index, Sum(m_targetLiquidHeights)));
  m_spawnTimer -= m_spawnTime;
  SpawnDrop(index);
  PlaySound(AudioClipPath::driping);
}

void AnalyseDNAMinigameManager::SpawnDrop(int32_t index) {
  if (!m_liquidPartPrefab || !m_spawnerTransform) return;
  platform::GameObject* drop = platform::Instantiate(m_liquidPartPrefab, m_spawnerTransform.get());
  if (!drop) return;
  drop->tag = m_colorTags[static_cast<size_t>(index)];
  if (auto* renderer = drop->GetComponent<platform::MaterialRenderer>())
    renderer->material().SetColor(ChannelMask(index));
}

// The fuller the tube, the shorter the drop's fall before its layer rises.
platform::Coroutine AnalyseDNAMinigameManager::AddHeight(int32_t index, float pouredAtPress) {
  co_await platform::WaitForSeconds{kFallSeconds - kFallSeconds * pouredAtPress};
  m_targetLiquidHeights[static_cast<size_t>(index)] += kDropHeight;
}

void AnalyseDNAMinigameManager::UpdateHeight() {
  const float ease = std::min(kEaseRate * platform::Time::deltaTime(), 1.0f);
  float poured = 0.0f;
  float shown = 0.0f;
  for (size_t i = 0; i < m_liquidHeights.size(); ++i) {
    const float band = m_stepsHeight[i] - (i == 0 ? 0.0f : m_stepsHeight[i - 1]);
    poured += m_targetLiquidHeights[i];
    m_liquidHeights[i] += (m_targetLiquidHeights[i] - m_liquidHeights[i]) * ease;
    const float own = m_targetLiquidHeights[i];
    const bool fine = band - kTolerance <= own && own <= band + kTolerance && m_stepsHeight[i] <= poured &&
                      poured <= m_stepsHeight[i] + kTolerance;
    if (LiquidBar* mark = m_steps[i].get()) mark->isFine = fine;
    shown += m_liquidHeights[i];
    if (platform::MaterialRenderer* layer = m_liquidRenderers[i].get())
      layer->material().SetFloat(kLiquidHeight, shown);
  }
}

void AnalyseDNAMinigameManager::CheckWinCondition() {
  if (*Level::minigameFinished) return;
  for (const auto& mark : m_steps) {
    if (!mark || !mark->isFine) return;
  }
  onWinHidebars->Invoke();
  if (DNAToReveal* dna = m_DNAgameobject.get()) {
    dna->gameObject().SetActive(true);
    dna->SetSprite(m_DNASprite);
  }
  StartCoroutine(RevealDNA());
  Finish(true, kFinishDelay);
  if (AnalyseDNAMinigamePanel* panel = attachedUI->get()) panel->StartRevealDelay();
  if (platform::Animator* tube = m_tubeAnimator.get()) tube->SetTrigger("Shake");
  PlaySound(AudioClipPath::shaking);
}

platform::Coroutine AnalyseDNAMinigameManager::RevealDNA() {
  co_await platform::WaitForSeconds{kFadeStartSeconds};
  for (float elapsed = 0.0f; elapsed < kFadeSeconds; elapsed += platform::Time::deltaTime()) {
    if (m_metaballRenderer) m_metaballRenderer->SetAlpha(1.0f - elapsed / kFadeSeconds);
    co_await platform::NextFrame{};
  }
  // The fade's last frame leaves the liquids fully gone.
  if (m_metaballRenderer) m_metaballRenderer->SetAlpha(0.0f);
}

void AnalyseDNAMinigameManager::OnRetryButtonClicked() {
  if (!isPlayed()) return;
  if (platform::Animator* tube = m_tubeAnimator.get()) tube->SetTrigger("Emptying");
  StartCoroutine(Emptying());
}

platform::Coroutine AnalyseDNAMinigameManager::Emptying() {
  while (m_spawnerTransform && m_spawnerTransform->childCount() > 0) co_await platform::NextFrame{};
  co_await platform::WaitForSeconds{kEmptiedWaitSeconds};
  ResetLiquids();
  UpdateHeight();
  onEmptyingFinished->Invoke();
}

void AnalyseDNAMinigameManager::OnSecondChanceGranted() {
  // Every step of the case hears a second chance; only the one that was lost takes it.
  if (!isPlayed()) return;
  if (AnalyseDNAMinigamePanel* panel = attachedUI->get()) panel->OnSecondChanceGranted();
}

void AnalyseDNAMinigameManager::OnDestroy() {
  AnalyseDNAMinigamePanel::onColorButtonClicked->Remove(this, &AnalyseDNAMinigameManager::OnColorButtonClicked);
  AnalyseDNAMinigamePanel::onRetryButtonClicked->Remove(this, &AnalyseDNAMinigameManager::OnRetryButtonClicked);
  AMinigameManager::OnDestroy();
}
