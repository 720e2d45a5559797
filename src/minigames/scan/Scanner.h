#pragma once
// The hand-held scanner of the scan minigame and its gauge. While the scanner rests on the
// hidden evidence (a collider tagged "Evidences") the gauge fades in and fills; leaving the
// evidence empties it, so the scan starts again from 0 %. A full gauge completes the scan:
// the scanner hides and every listener hears onEvidenceFound.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Scanner : public platform::Behaviour {
 public:
  // The tag of the colliders the scanner looks for.
  static constexpr const char* kEvidenceTag = "Evidences";

  // A scan has completed.
  static inline platform::Static<platform::Event<>> onEvidenceFound{};

  // set by content
  float m_fillSpeed = 0.4f;  // gauge units per second
  platform::Ref<platform::CanvasGroup> m_progressionCG;
  platform::Ref<platform::Image> m_progressionImage;  // its editor-set fill is the full gauge
  platform::Ref<platform::Text> m_progressionText;
  platform::Ref<platform::Animator> m_animator;  // trigger "Hide" at the end

  bool ScanFinished() const { return m_scanFinished; }
  bool isLoadingEvidence() const { return m_isLoadingEvidence; }
  float progression() const { return m_progression; }
  float maxProgression() const { return m_maxProgression; }

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void OnTriggerExit2D(platform::Collider2D& other) override;

 private:
  // Stops the gauge's running fade and fades it to `alpha` over half a second.
  void FadeGauge(float alpha);
  void CompleteScan();
  void ShowProgression();

  bool m_isLoadingEvidence = false;
  bool m_scanFinished = false;
  float m_maxProgression = 1.0f;
  float m_progression = 0.0f;
};
