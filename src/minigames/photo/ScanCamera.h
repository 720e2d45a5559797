#pragma once
// The viewfinder of the photo minigame. When it rests on a piece of evidence it focuses for
// a moment, then takes the picture and reports it through onEvidenceFound. It focuses only
// once the player has touched the screen in this step, and keeps focusing while the finger
// is lifted, as long as it rests on the evidence.
#include "minigames/photo/PhotoEvidence.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"

class ScanCamera : public platform::Behaviour {
 public:
  // The evidence just photographed.
  static inline platform::Static<platform::Event<PhotoEvidence*>> onEvidenceFound{};

  // set by content
  platform::Ref<platform::Animator> animator;  // bool "scanning", trigger "Take"
  float m_focusTimeLength = 0.5f;

  void Update() override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void OnTriggerExit2D(platform::Collider2D& other) override;

  bool hasClicked() const { return m_hasClicked; }
  bool isOnEvidence() const { return m_isOnEvidence; }
  float focusTimer() const { return m_focusTimer; }

 private:
  void StopFocusing();
  void TakePicture();

  bool m_hasClicked = false;
  bool m_isOnEvidence = false;
  platform::Ref<PhotoEvidence> m_currentEvidence;
  float m_focusTimer = 0.0f;
};
