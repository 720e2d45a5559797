#include "minigames/photo/PhotoMinigamePanel.h"

#include <glm/vec3.hpp>

#include "game/EvidencePhotographs.h"
#include "game/FXManager.h"
#include "platform/anim/TransformTweens.h"
#include "platform/ui/GraphicTweens.h"
#include "ui/SizeLerpOpening.h"

namespace {

constexpr float kCollectSeconds = 0.5f;
constexpr float kCheckMarkSeconds = 0.8f;

template <class T>
T* At(const std::vector<platform::Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

}  // namespace

std::shared_ptr<platform::RenderTexture> PhotoMinigamePanel::EvidenceTexture(int32_t index) {
  return EvidencePhotographs::Texture(index);
}

void PhotoMinigamePanel::Init() {
  SizeLerpOpening::Collapse(m_sizeLerps);
  for (size_t i = 0; i < m_evidenceSlots.size(); ++i) {
    StopSlot(i);
    if (platform::Transform* block = SlotBlock(i)) block->SetLocalScale(glm::vec3(1.0f));
    if (platform::Image* slot = At(m_evidenceSlots, i)) slot->color = kEmptySlotColor;
    if (platform::Image* check = At(m_checkMarks, i)) check->color.a = 0.0f;
    if (platform::RawImage* photo = At(m_evidenceRawSlots, i)) photo->color.a = 0.0f;
  }
  SizeLerpOpening::Open(*this, m_sizeLerps);
  if (m_guideUI) m_guideUI->SetActive(true);
}

void PhotoMinigamePanel::CollectEvidence(int32_t index, int32_t renderTextureIndex) {
  if (*FXManager::IsFading || index < 0) return;
  const auto i = static_cast<size_t>(index);
  StopSlot(i);
  if (platform::Transform* block = SlotBlock(i)) {
    platform::DOPunchScale(*block, glm::vec3(0.5f), kCollectSeconds, 1, 0.5f);
  }
  if (platform::Image* slot = At(m_evidenceSlots, i)) {
    platform::DOFade(*slot, 1.0f, kCollectSeconds);
    platform::DOColor(*slot, platform::Color::White(), kCollectSeconds);
  }
  if (platform::RawImage* photo = At(m_evidenceRawSlots, i)) {
    platform::DOFade(*photo, 1.0f, kCollectSeconds);
    platform::DOColor(*photo, platform::Color::White(), kCollectSeconds);
    photo->texture = EvidenceTexture(renderTextureIndex);
  }
  if (platform::Image* check = At(m_checkMarks, i)) platform::DOFade(*check, 1.0f, kCheckMarkSeconds);
}

void PhotoMinigamePanel::HideGuidUI() {
  if (m_guideUI) m_guideUI->SetActive(false);
}

void PhotoMinigamePanel::StopSlot(size_t index) {
  if (platform::Image* slot = At(m_evidenceSlots, index)) platform::DOKill(*slot);
  if (platform::RawImage* photo = At(m_evidenceRawSlots, index)) platform::DOKill(*photo);
  if (platform::Transform* block = SlotBlock(index)) platform::DOKill(*block);
}

platform::Transform* PhotoMinigamePanel::SlotBlock(size_t index) const {
  RectTransformSizeLerp* lerp = At(m_sizeLerps, index + 1);
  return lerp ? &lerp->transform() : nullptr;
}
