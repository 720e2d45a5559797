#pragma once
// The photo minigame's screen: a bar of slots, one per evidence, each filling with its
// photograph and a check mark as the evidences are photographed, in the order found.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "ui/AUIPanel.h"
#include "ui/RectTransformSizeLerp.h"

class PhotoMinigamePanel : public Tarvel::UI::AUIPanel {
 public:
  static constexpr platform::Color kEmptySlotColor{0.0f, 0.0f, 0.0f, 0.5f};

  // set by content
  std::vector<platform::Ref<platform::Image>> m_evidenceSlots;
  std::vector<platform::Ref<platform::RawImage>> m_evidenceRawSlots;  // the photographs
  std::vector<platform::Ref<platform::Image>> m_checkMarks;
  // Entry 0 is the bar, entry i + 1 the block of slot i.
  std::vector<platform::Ref<RectTransformSizeLerp>> m_sizeLerps;
  platform::Ref<platform::GameObject> m_guideUI;

  void Init();
  // Slot `index` shows the photograph in render texture `renderTextureIndex`.
  void CollectEvidence(int32_t index, int32_t renderTextureIndex);
  void HideGuidUI();
  // The player stays on the photo step: back does nothing here.
  bool OnBackAction() override { return false; }

  // The photograph of the game's evidence render texture `index`, or none.
  static std::shared_ptr<platform::RenderTexture> EvidenceTexture(int32_t index);

 private:
  // Stops what slot `index` was animating and puts its block back at its own size.
  void StopSlot(size_t index);
  platform::Transform* SlotBlock(size_t index) const;
};
