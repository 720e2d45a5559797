#pragma once
// The collect minigame's screen: a bar of slots, one per clue of the scene, each showing the
// clue's dark silhouette until the clue is found; then it lights up in the clue's own
// colours. The last clue found tells the listeners, with the delay before the step ends.
// Nothing on it takes presses: the finger reaches the crime scene below.
//
// One panel serves every collect step of the game, so a step with fewer clues than the
// panel has slots uses only the first ones: the others are hidden, and the step's own clues
// found end it.
#include <cstdint>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "ui/AUIPanel.h"
#include "ui/RectTransformSizeLerp.h"

class CollectMinigamePanel : public Tarvel::UI::AUIPanel {
 public:
  static constexpr float kCollectSeconds = 0.5f;
  static constexpr platform::Color kSilhouette{0.0f, 0.0f, 0.0f, 0.5f};

  // Every clue found: the delay before the step ends.
  static inline platform::Static<platform::Event<float>> onCluesCollected{};

  // set by content
  std::vector<platform::Ref<platform::Image>> m_clueSlots;  // one per clue, in clue order
  float m_endDelay = 0.75f;
  // Entry 0 is the bar, entry i + 1 the block of clue slot i.
  std::vector<platform::Ref<RectTransformSizeLerp>> m_sizeLerps;

  void Init(const std::vector<platform::Ref<platform::SpriteRenderer>>& cluesSprites);
  void CollectClue(platform::SpriteRenderer& clue, int32_t index);
  bool OnBackAction() override { return false; }

  int32_t collectedCount() const { return m_collectedCount; }
  // The slots the current step uses: one per clue, as far as there are slots.
  int32_t usedSlots() const { return m_usedSlots; }

 private:
  platform::Transform* SlotBlock(size_t index) const;
  void StopSlot(size_t index);

  int32_t m_collectedCount = 0;
  int32_t m_usedSlots = 0;
};
