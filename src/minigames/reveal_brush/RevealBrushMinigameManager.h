#pragma once
// The reveal brush minigame: the player dusts a surface with a powder brush that follows the
// finger. A hidden trace (a fingerprint or a DNA trace) within reach of the brush's tip fades
// in as it is dusted, and is revealed once it has been dusted for `revealBrushTime` in all,
// over as many touches as the player likes. Revealing the last one wins the step after a
// short end animation: the traces take the highlight colour and their carrier swells a
// little. No timer; it cannot be lost.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/AMinigameManager.h"
#include "minigames/reveal_brush/BrushType.h"
#include "minigames/reveal_brush/Fingerprint.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Color.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

class RevealBrushMinigamePanel;
struct GameSettings;

class RevealBrushMinigameManager : public AMinigameManager {
 public:
  // The panel of this kind, set by the main panel at start.
  static inline platform::Static<platform::Ref<RevealBrushMinigamePanel>> attachedUI{};

  // set by content
  BrushType m_brushType = BrushType::Fingerprint;
  platform::Ref<platform::Transform> m_brushContainer;                                // follows the finger
  platform::Ref<platform::Transform> m_brushRotationPivot;                            // child of the brush that wobbles
  platform::Ref<platform::Transform> m_brushDetectionTfm;                             // the tip whose distance counts
  platform::Ref<platform::Transform> m_clue;                                          // carries the traces
  std::vector<platform::Ref<platform::SpriteRenderer>> m_fingerprintsSpriteRenderer;  // at least one
  platform::Ref<platform::ParticleSystem> m_powderSmall;
  platform::Ref<platform::ParticleSystem> m_powderBig;
  float m_endDelay = 0.75f;  // the finish delay and the length of the end animation
  platform::AnimationCurve m_endCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
  platform::AnimationCurve m_endScaleCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
  platform::Color m_highlightColor = platform::Color::White();
  std::shared_ptr<platform::Prefab> m_revealFX;

  Tarvel::UI::TypeKey GetSubmenuType() override;
  std::string GetMinigameType() override;
  std::shared_ptr<platform::Sprite> GetClueSprite() override;
  void Init(int32_t stepIndex) override;
  void UpdateManager() override;

  // Reveals one trace; the last one starts the end sequence.
  void CollectFingerprint(Fingerprint& fingerprint);

  const std::vector<Fingerprint>& fingerprints() const { return m_fingerprints; }
  int32_t collectedCount() const { return m_collectedCount; }
  bool onClueZone() const { return m_onClueZone; }
  const std::string& title() const { return m_title; }

 private:
  std::string ChooseTitle() const;
  bool AllRevealed() const;
  void StopBrushing();
  void PlaceBrushAtCursor();
  void WobbleBrush();
  // Dusts every unrevealed trace in reach; true when one was revealed this frame.
  bool BrushTraces(const GameSettings& settings);
  void UpdatePowder();
  platform::Coroutine EndSequence();

  std::vector<Fingerprint> m_fingerprints;
  int32_t m_collectedCount = 0;
  bool m_onClueZone = false;
  std::string m_title;
  bool m_isInitialized = false;
};
