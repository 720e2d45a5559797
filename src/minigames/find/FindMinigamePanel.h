#pragma once
// The find minigame's screen: the photograph of a piece of evidence and a row of weapon
// buttons. The first tap that the screen fade does not swallow decides the step; the
// listeners hear whether it was the right weapon. After a while the right weapon's button
// starts bouncing as a hint. The player cannot back out of it.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RawImage.h"
#include "ui/AUIPanel.h"
#include "ui/PushButton.h"
#include "ui/RectTransformSizeLerp.h"

class FindMinigamePanel : public Tarvel::UI::AUIPanel {
 public:
  static constexpr float kHintSeconds = 4.5f;         // until the right weapon bounces

  // A weapon was tapped: true when it was the right one.
  static inline platform::Static<platform::Event<bool>> onWeaponFound{};

  // set by content
  platform::Ref<platform::RawImage> m_evidenceRawImage;
  std::vector<platform::Ref<Tarvel::UI::PushButton>> m_weapons;  // in order
  std::vector<platform::Ref<RectTransformSizeLerp>> m_sizeLerps;
  std::shared_ptr<platform::Prefab> m_choiceFX;

  void Start() override;
  void Init(int32_t trueWeaponIndex, const std::vector<std::shared_ptr<platform::Sprite>>& weapons,
            int32_t evidenceTextureIndex);
  void OnClickWeapon(int32_t index);
  bool OnBackAction() override { return false; }

  int32_t trueWeapon() const { return m_weapon; }

 private:
  platform::Coroutine Hint();

  int32_t m_weapon = 0;
};
