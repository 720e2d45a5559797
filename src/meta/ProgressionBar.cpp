/*
 * Turns progression events into a row of dots and a gauge fill. Each event first refits both dot
 * rows and recomputes the table of fill stops, then tweens the gauge between the two stops around
 * the current round. The stops depend on the laid-out sizes, so they are measured again every time
 * there are dots.
 */
#include "meta/ProgressionBar.h"

#include <algorithm>
#include <string>

#include "game/GameManager.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Tarvel {

void ProgressionBar::Awake() {
  // Null if the transform is not a RectTransform; SpreadDots then returns early and builds no
  // stops.
  m_rectTransform = dynamic_cast<platform::RectTransform*>(&transform());
  GameManager::OnUpdateProgression->Add(this, &ProgressionBar::UpdateProgression);
}

void ProgressionBar::OnDestroy() { GameManager::OnUpdateProgression->Remove(this, &ProgressionBar::UpdateProgression); }

void ProgressionBar::UpdateProgression(int32_t round, float value, int32_t maxRound) {
  // Dots stand between rounds, so 5 rounds need 4 dots. With the two ends that makes 6 stops, and
  // rounds 0 to 4 each have a stop after them.
  Setup(std::max(0, maxRound - 1));
  platform::Image* gauge = m_progressionGauge.get();
  if (round < 0 || static_cast<size_t>(round) + 1 >= m_progressionStates.size()) {
    platform::Log::Error("ProgressionBar - no step " + std::to_string(round) + " in a bar of " +
                         std::to_string(m_roundCount));
    return;
  }
  if (!gauge) return;
  const size_t r = static_cast<size_t>(round);
  // With stops 0.248 and 0.456, a value of 0.5 gives 0.352.
  const float target = m_progressionStates[r] + (m_progressionStates[r + 1] - m_progressionStates[r]) * value;
  platform::Tweens::To<float>(
      gauge, [gauge] { return gauge->fillAmount(); }, [gauge](const float& fill) { gauge->SetFillAmount(fill); },
      target, kFillTime);
}

void ProgressionBar::Setup(int32_t roundCount) {
  FitDots(m_emptyRoundPoints, m_emptyDotPrefab.get(), m_emptyDotsLayout.get(), roundCount);
  FitDots(m_completeRoundPoints, m_completeDotPrefab.get(), m_completeDotsLayout.get(), roundCount);
  m_roundCount = roundCount;
  if (roundCount > 0) SpreadDots(roundCount);
}

void ProgressionBar::FitDots(std::vector<platform::Ref<platform::GameObject>>& dots, const platform::Prefab* prefab,
                             platform::RectTransform* layout, int32_t count) {
  while (static_cast<int32_t>(dots.size()) < count && prefab && layout) {
    platform::GameObject* dot = platform::Instantiate(prefab, layout);
    // Without this a failed Instantiate would loop forever, as the count would not grow.
    if (!dot) break;
    dots.emplace_back(dot);
  }
  while (static_cast<int32_t>(dots.size()) > std::max(count, 0)) {
    // Out of the row at once; gone at the end of the frame.
    if (platform::GameObject* dot = dots.back().get()) {
      dot->SetActive(false);
      platform::Object::Destroy(dot);
    }
    dots.pop_back();
  }
}

// The dots share the bar's width evenly; the fill of each dot's step ends on its dot.
void ProgressionBar::SpreadDots(int32_t count) {
  platform::RectTransform* empty = m_emptyDotsLayout.get();
  platform::RectTransform* bar = m_rectTransform.get();
  if (!empty || !bar) return;
  const float h = empty->rect().height, w = empty->rect().width;
  const float n = static_cast<float>(count);
  // Dots count as squares of the row's height, with equal gaps between them and at both ends: 4
  // dots of 20 in a width of 500 leave (500 - 80) / 5 = 84.
  const float spacing = (w - h * n) / (n + 1.0f);
  for (platform::RectTransform* layout : {m_emptyDotsLayout.get(), m_completeDotsLayout.get()}) {
    if (!layout) continue;
    if (auto* row = layout->gameObject().GetComponent<platform::HorizontalLayoutGroup>()) row->spacing = spacing;
  }
  const float W = bar->rect().width, H = bar->rect().height;
  m_progressionStates.clear();
  m_progressionStates.push_back(H / W);
  // With a bar also 500 by 20, the first dot's stop is (104 + 20) / 500 = 0.248 and the fourth's
  // 0.872.
  for (int32_t j = 1; j <= count; ++j) m_progressionStates.push_back(((h + spacing) * static_cast<float>(j) + H) / W);
  m_progressionStates.push_back(1.0f);
  for (platform::RectTransform* layout : {m_emptyDotsLayout.get(), m_completeDotsLayout.get()}) {
    if (layout) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
  }
}

}  // namespace Tarvel
