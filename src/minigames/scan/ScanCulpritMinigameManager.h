#pragma once
// The scan-suspect minigame: the panel shows the weapon and two suspects; the player may
// pass a scanner over them, then taps the one who is guilty. The tap decides the step: won
// for the guilty one, lost otherwise (after a second chance, the next tap decides again).
// The scanner is placed at the cursor taken as world coordinates, as in the scan minigame.
#include <cstdint>
#include <memory>
#include <string>

#include "game/AMinigameManager.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"

class ScanCulpritMinigamePanel;

class ScanCulpritMinigameManager : public AMinigameManager {
 public:
  // The panel of this kind, set by the main panel at start.
  static inline platform::Static<platform::Ref<ScanCulpritMinigamePanel>> attachedUI{};

  // set by content
  platform::Ref<platform::Transform> m_scannerTransform;
  std::shared_ptr<platform::Sprite> m_weaponSprite;
  bool m_isLeftSuspect = false;  // the guilty suspect is the first (left) one

  Tarvel::UI::TypeKey GetSubmenuType() override;
  std::string GetMinigameType() override;
  void Init(int32_t stepIndex) override;
  void UpdateManager() override;
  void OnChoiceDone(bool culpritFound);

  void Awake() override;
  void OnDestroy() override;

 private:
  bool m_isInitialized = false;
};
