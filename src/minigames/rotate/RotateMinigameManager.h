#pragma once
// The rotate minigame: an object (a glass, a weapon) under a close-up camera, turned by
// dragging until its hidden trace faces the camera with nothing in between. The trace then
// pulses green, the camera zooms in on it, and the step is won 3.4 s after the find. No
// timer, no loss.
//
// Each frame's drag turns the object about the pivot's axes by that frame's amount: the
// pivot is turned, the object's world rotation read, the pivot put back at rest and the
// object given the rotation read, so the turns add up in the object alone. Whether the
// trace is seen is asked of the 3D physics: the line from the camera's collider to the trace
// must be clear, and a ray out of the trace's face must meet the camera's collider.
#include <string>

#include <glm/vec3.hpp>

#include "game/AMinigameManager.h"
#include "minigames/rotate/EvidenceType.h"
#include "minigames/rotate/RotateMinigamePanel.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/physics/Collider.h"

class RotateMinigameManager : public AMinigameManager {
 public:
  static constexpr float kConfirmSeconds = 0.2f;  // the trace must stay in sight this long
  static constexpr float kPulseScale = 1.4f;
  static constexpr float kPulseSeconds = 0.4f;
  static constexpr float kPulseToZoomSeconds = 0.2f;
  static constexpr float kZoomSeconds = 1.0f;
  static constexpr float kZoomFieldOfView = 10.0f;
  static constexpr float kZoomToFinishSeconds = 3.0f;
  // The green the found trace pulses to.
  static constexpr platform::Color kFoundColor{0.0f, 0.98f, 0.0f, 1.0f};

  // Set by the main panel at start.
  static inline platform::Static<platform::Ref<RotateMinigamePanel>> attachedUI{};

  // set by content
  EvidenceType m_evidenceType = EvidenceType::Fingerprint;
  platform::Ref<platform::GameObject> m_Pivot;        // its first child is the object turned
  platform::Ref<platform::GameObject> m_Fingerprint;  // the hidden trace, with a renderer
  platform::Ref<platform::Collider> m_Camera;         // on the close-up camera's object
  platform::Ref<platform::GameObject> m_Tuto;         // the drag hint
  float m_speedMultiplier = 45.0f;                    // degrees per unit of drag
  glm::vec3 m_resetPosition{0.0f};                    // the pivot's rest rotation, degrees

  Tarvel::UI::TypeKey GetSubmenuType() override { return Tarvel::UI::TypeKey::Of<RotateMinigamePanel>(); }
  std::string GetMinigameType() override;
  void Init(int32_t stepIndex) override;
  void Start() override;
  void UpdateManager() override;

  bool founded() const { return m_Founded; }
  bool inTimer() const { return m_InTimer; }

 private:
  std::string ObjectiveText() const;
  void Turn();
  void TestVisibility();
  bool TraceFacesCamera() const;
  platform::Coroutine ConfirmationSequence();
  void Pulse();
  void Zoom();

  glm::vec3 m_newRotation{0.0f};
  bool m_Founded = false;
  bool m_InTimer = false;
  platform::CoroutineHandle m_confirmation;
};
