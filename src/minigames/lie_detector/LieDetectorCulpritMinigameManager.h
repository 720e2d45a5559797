#pragma once
// The lie detector minigame: two suspects sit at polygraphs. The guilty one's trace spikes
// red at regular intervals and the guilty one sweats; the innocent one's trace stays green
// with small regular bumps. The player taps the one who lies: the tap decides the step, won
// for the guilty one, lost otherwise (after a second chance, the next tap decides again,
// the traces running on meanwhile).
#include <array>
#include <cstdint>
#include <string>

#include "game/AMinigameManager.h"
#include "minigames/lie_detector/LieDetectorBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"

class LieDetectorCulpritMinigamePanel;

class LieDetectorCulpritMinigameManager : public AMinigameManager {
 public:
  // The panel of this kind, set by the main panel at start.
  static inline platform::Static<platform::Ref<LieDetectorCulpritMinigamePanel>> attachedUI{};

  // set by content
  bool m_isLeftSuspect = false;                                    // the guilty suspect is the first (left) one
  std::array<platform::Ref<platform::GameObject>, 2> m_sweatFX;    // first, second suspect
  std::array<platform::Ref<LieDetectorBehaviour>, 2> m_detectors;  // first, second suspect

  Tarvel::UI::TypeKey GetSubmenuType() override;
  std::string GetMinigameType() override;
  void Init(int32_t stepIndex) override;
  void UpdateManager() override {}
  void OnChoiceDone(bool culpritFound);

  void Awake() override;
  void OnDestroy() override;

  bool isInitialized() const { return m_isInitialized; }

 private:
  bool m_isInitialized = false;
};
