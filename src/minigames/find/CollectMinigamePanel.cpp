/*
 * Shows the step's clues as slots and counts them as they are found. Init must run before
 * CollectClue: it resets the count and fixes m_usedSlots, the number that ends the step.
 * CollectClue animates the slot, destroys the scene object and, on reaching that number, invokes
 * onCluesCollected.
 */
#include "minigames/find/CollectMinigamePanel.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "game/FXManager.h"
#include "platform/anim/TransformTweens.h"
#include "platform/core/GameObject.h"
#include "platform/ui/GraphicTweens.h"
#include "ui/SizeLerpOpening.h"

void CollectMinigamePanel::Init(const std::vector<platform::Ref<platform::SpriteRenderer>>& cluesSprites) {
  m_collectedCount = 0;
  SizeLerpOpening::Collapse(m_sizeLerps);
  const size_t count = std::min(m_clueSlots.size(), cluesSprites.size());
  // With 5 slots and 3 clues this is 3: slots 3 and 4 are hidden and the third clue found ends the
  // step.
  m_usedSlots = static_cast<int32_t>(count);
  for (size_t i = 0; i < m_clueSlots.size(); ++i) {
    if (platform::Transform* block = SlotBlock(i)) block->gameObject().SetActive(i < count);
  }
  for (size_t i = 0; i < count; ++i) {
    // Tweens left from an earlier step would go on changing the colour and scale that are reset
    // below.
    StopSlot(i);
    if (platform::Transform* block = SlotBlock(i)) block->SetLocalScale(glm::vec3(1.0f));
    platform::Image* slot = m_clueSlots[i].get();
    if (!slot) continue;
    slot->color = kSilhouette;
    slot->sprite = cluesSprites[i] ? cluesSprites[i]->sprite : nullptr;
  }
  SizeLerpOpening::Open(*this, m_sizeLerps);
}

void CollectMinigamePanel::CollectClue(platform::SpriteRenderer& clue, int32_t index) {
  // A call during the fade changes nothing: the clue stays in the scene and is not counted.
  if (*FXManager::IsFading || index < 0) return;
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::discover, false);
  const auto i = static_cast<size_t>(index);
  StopSlot(i);
  if (platform::Transform* block = SlotBlock(i)) {
    platform::DOPunchScale(*block, glm::vec3(0.5f), kCollectSeconds, 1, 0.5f);
  }
  if (platform::Image* slot = i < m_clueSlots.size() ? m_clueSlots[i].get() : nullptr) {
    platform::DOFade(*slot, 1.0f, kCollectSeconds);
    platform::DOColor(*slot, platform::Color::White(), kCollectSeconds);
  }
  platform::Object::Destroy(clue.gameObject());
  ++m_collectedCount;
  // The count grows by one per call, so equality holds on a single call after each Init.
  if (m_collectedCount == m_usedSlots) onCluesCollected->Invoke(m_endDelay);
}

void CollectMinigamePanel::StopSlot(size_t index) {
  if (platform::Image* slot = index < m_clueSlots.size() ? m_clueSlots[index].get() : nullptr) platform::DOKill(*slot);
  if (platform::Transform* block = SlotBlock(index)) platform::DOKill(*block);
}

platform::Transform* CollectMinigamePanel::SlotBlock(size_t index) const {
  // Entry 0 is skipped, so slot 2 reads entry 3 and needs at least four entries; a shorter list
  // gives null.
  RectTransformSizeLerp* lerp = index + 1 < m_sizeLerps.size() ? m_sizeLerps[index + 1].get() : nullptr;
  return lerp ? &lerp->transform() : nullptr;
}
