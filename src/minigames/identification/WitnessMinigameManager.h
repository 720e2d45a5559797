#pragma once
// The witness: a witness (or the player's partner) tells, tap by tap, what was seen; each tap
// on them shows the next clue picture in a speech bubble. After the last clue the step is
// won; it cannot be lost. The panel's witness button drives it all.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/AMinigameManager.h"
#include "minigames/identification/WitnessType.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/render/Sprite.h"

class WitnessMinigamePanel;

class WitnessMinigameManager : public AMinigameManager {
 public:
  // One thing the witness saw: its picture, and per strip (top to bottom) whether that part
  // of the picture is revealed; with fewer than five entries all of it is.
  struct Clue {
    std::shared_ptr<platform::Sprite> image;
    std::vector<bool> partsActive;
  };

  // The terms of the witness's opening lines; in Chinese they read as the lines were first
  // written (the English game shows their English text, not the Chinese one).
  static constexpr const char* kPartnerLineTerm = "witness_line_partner";
  static constexpr const char* kWitnessLineTerm = "witness_line_witness";

  // The panel of this kind, set by the main panel at start.
  static inline platform::Static<platform::Ref<WitnessMinigamePanel>> attachedUI{};

  // set by content
  WitnessType m_witnessType = WitnessType::Witness;
  std::vector<Clue> m_clues;  // in telling order
  std::shared_ptr<platform::Sprite> m_witness;

  Tarvel::UI::TypeKey GetSubmenuType() override;
  std::string GetMinigameType() override;
  void UpdateManager() override {}
  void Init(int32_t stepIndex) override;
  void OnWitnessDone(float delay);

  void OnDestroy() override;

  const std::string& title() const { return m_title; }
  const std::string& guide() const { return m_guide_1; }
  bool isPartner() const { return m_isPartner; }

 private:
  std::string m_title;
  std::string m_guide_1;
  bool m_isPartner = false;
};
