#pragma once
// The photo minigame: the player moves a camera viewfinder over the crime scene; resting on
// a piece of evidence it focuses, then takes the picture, and the photograph fills the next
// free slot of the panel. Every evidence photographed wins the step; no timer, no loss.
//
// When the step starts it also photographs every evidence into the game's shared evidence
// render textures, which the panel shows and later steps (the find minigame) reuse.
//
// The viewfinder follows the cursor of the case's pointer service taken as world
// coordinates, so the level puts this step where camera-local pointer coordinates point.
#include <cstdint>
#include <string>
#include <vector>

#include "game/AMinigameManager.h"
#include "minigames/photo/PhotoEvidence.h"
#include "minigames/photo/PhotoMinigamePanel.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/core/Transform.h"

class PhotoMinigameManager : public AMinigameManager {
 public:
  // Set by the main panel at start.
  static inline platform::Static<platform::Ref<PhotoMinigamePanel>> attachedUI{};

  // set by content
  platform::Ref<platform::Transform> m_scanCameraTransform;           // the viewfinder
  platform::Ref<platform::Transform> m_photoEvidenceCameraTransform;  // carries the photo camera
  std::vector<platform::Ref<PhotoEvidence>> m_evidences;
  float m_endDelay = 0.75f;

  Tarvel::UI::TypeKey GetSubmenuType() override { return Tarvel::UI::TypeKey::Of<PhotoMinigamePanel>(); }
  std::string GetMinigameType() override { return MiniGameTypeName(MiniGameType::Photo); }
  void Init(int32_t stepIndex) override;
  void UpdateManager() override;
  void Awake() override;
  void OnDestroy() override;

  // Renders every evidence's photograph into its render texture.
  void SecureScreenshot();
  void OnEvidenceFound(PhotoEvidence* evidence);

  int32_t evidenceCount() const { return m_evidenceCount; }
  bool isInitialized() const { return m_isInitialized; }

 private:
  void PhotographEvidence(platform::Camera& camera, const PhotoEvidence& evidence);
  // Where the evidence sits in m_evidences, or -1.
  int IndexOf(const PhotoEvidence* evidence) const;

  bool m_isInitialized = false;
  std::vector<bool> m_evidencesFound;
  int32_t m_evidenceCount = 0;
};
