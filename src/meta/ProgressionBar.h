#pragma once
// A dotted progress gauge: a filled bar with one dot per step spread evenly along it, an
// empty dot and a complete one per step (two rows of dots laid over each other), and the
// fill stopping exactly on each dot. The game manager's progression event drives it.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tarvel {

class ProgressionBar : public platform::Behaviour {
 public:
  static constexpr float kFillTime = 0.1f;

  // set by content
  std::shared_ptr<platform::Prefab> m_emptyDotPrefab;
  std::shared_ptr<platform::Prefab> m_completeDotPrefab;
  platform::Ref<platform::RectTransform> m_emptyDotsLayout;     // a horizontal layout
  platform::Ref<platform::RectTransform> m_completeDotsLayout;  // a horizontal layout
  platform::Ref<platform::Image> m_progressionGauge;            // filled image

  void Setup(int32_t roundCount);
  // The fill glides to `value` (0..1) of the way from dot `round` to the next one.
  void UpdateProgression(int32_t round, float value, int32_t maxRound);

  int32_t roundCount() const { return m_roundCount; }
  const std::vector<float>& progressionStates() const { return m_progressionStates; }
  size_t emptyDotCount() const { return m_emptyRoundPoints.size(); }
  size_t completeDotCount() const { return m_completeRoundPoints.size(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  // Makes or removes dots until the layout holds `count` of them.
  static void FitDots(std::vector<platform::Ref<platform::GameObject>>& dots, const platform::Prefab* prefab,
                      platform::RectTransform* layout, int32_t count);
  void SpreadDots(int32_t count);

  std::vector<platform::Ref<platform::GameObject>> m_emptyRoundPoints;
  std::vector<platform::Ref<platform::GameObject>> m_completeRoundPoints;
  int32_t m_roundCount = 0;
  std::vector<float> m_progressionStates;
  platform::Ref<platform::RectTransform> m_rectTransform;
};

}  // namespace Tarvel
