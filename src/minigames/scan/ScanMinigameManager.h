#pragma once
// The scan minigame: the player moves a scanner over the crime scene until it rests on the
// hidden evidence, and holds it there while the scanner's gauge fills. A full gauge wins the
// step; it cannot be lost. The scanner is placed at the cursor taken as world coordinates,
// so the step lies where the camera's own pointer coordinates point: the world's centre.
#include <cstdint>
#include <memory>
#include <string>

#include "game/AMinigameManager.h"
#include "minigames/scan/ScanType.h"
#include "minigames/scan/Scanner.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/render/Sprite.h"

class ScanMinigamePanel;

class ScanMinigameManager : public AMinigameManager {
 public:
  // The panel of this kind, set by the main panel at start.
  static inline platform::Static<platform::Ref<ScanMinigamePanel>> attachedUI{};

  // set by content
  ScanType m_scanType = ScanType::Fingerprint;
  platform::Ref<Scanner> m_scanner;
  std::shared_ptr<platform::Sprite> m_clueToFind;  // the evidence's picture

  Tarvel::UI::TypeKey GetSubmenuType() override;
  std::string GetMinigameType() override;
  std::shared_ptr<platform::Sprite> GetClueSprite() override { return m_clueToFind; }
  void Init(int32_t stepIndex) override;
  void UpdateManager() override;
  void OnEvidenceFound();

  void OnEnable() override;
  void OnDisable() override;

  const std::string& title() const { return m_title; }

 private:
  std::string ChooseTitle() const;

  std::string m_title;
  bool m_isInitialized = false;
};
