#pragma once
// The find minigame: the panel shows the photograph of a piece of evidence and a row of
// weapons; one tap decides the step, won for the weapon that matches and lost for any
// other (after a second chance, the next tap decides again). All input goes through the
// panel's buttons.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/AMinigameManager.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/render/Sprite.h"

class FindMinigamePanel;

class FindMinigameManager : public AMinigameManager {
 public:
  // The panel of this kind, set by the main panel at start.
  static inline platform::Static<platform::Ref<FindMinigamePanel>> attachedUI{};

  // set by content
  int32_t m_trueIndex = 0;                                   // the right weapon among the panel's buttons, from 0
  std::vector<std::shared_ptr<platform::Sprite>> m_weapons;  // one per button, in button order
  int32_t m_evidenceTextureIndex = 0;                        // into the game assets' evidence photographs

  FindMinigameManager() { m_weapons.reserve(2); }

  Tarvel::UI::TypeKey GetSubmenuType() override;
  std::string GetMinigameType() override;
  void Init(int32_t stepIndex) override;
  void UpdateManager() override {}
  void OnDestroy() override;
  void OnWeaponFound(bool win);
};
