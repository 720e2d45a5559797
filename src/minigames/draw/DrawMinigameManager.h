#pragma once
// The draw-body minigame: the player traces the chalk outline of a body (or of a weapon's
// shape) on the floor. While a finger is held anywhere on the screen, the chalk moves one
// step along the outline's path each frame and leaves its line behind it; the panel's gauge
// shows how much is drawn. The whole path drawn, the traced shape animates, the weapon is
// revealed with a half turn and the step is won. No timer; it cannot be lost.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/AMinigameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/core/Spline.h"
#include "platform/core/StaticState.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"

class DrawMinigamePanel;

class DrawMinigameManager : public AMinigameManager {
 public:
  // How long the end effects play before the step's result counts.
  static constexpr float kFinishDelay = 1.5f;
  // The weapon's half turn at the end.
  static constexpr float kWeaponTurnDegrees = 180.0f;
  static constexpr float kWeaponTurnSeconds = 1.0f;

  // The panel of this kind, set by the main panel at start.
  static inline platform::Static<platform::Ref<DrawMinigamePanel>> attachedUI{};

  // set by content
  platform::Ref<platform::Transform> m_toolContainer;  // the chalk, shown while drawing
  platform::Ref<platform::Transform> m_drawPoint;      // the chalk's tip, on the path
  platform::Ref<platform::Animator> m_toolAnimator;    // bool "draw"
  platform::Ref<platform::Animator> m_weaponAnimator;  // trigger "Bounce"
  platform::Ref<platform::MeshRenderer> m_weaponRenderer;
  std::shared_ptr<platform::Sprite> m_weaponSprite;   // may be empty
  platform::Ref<platform::Animator> m_shapeAnimator;  // trigger "End"
  platform::Ref<platform::Spline> m_spline;           // the path
  platform::Ref<platform::LineRenderer> m_line;       // the chalk line
  std::shared_ptr<platform::Material> m_lineMaterial;
  platform::Ref<platform::ParticleSystem> m_endFX;
  bool m_revealWeapon = true;
  float m_lineWidth = 0.15f;
  float m_speed = 0.003f;                    // one step along the path, as a share of its whole length
  float m_initialCompltetionPercent = 0.0f;  // 0..1 of the path drawn when the step opens

  Tarvel::UI::TypeKey GetSubmenuType() override;
  std::string GetMinigameType() override { return MiniGameTypeName(MiniGameType::DrawBody); }
  void Init(int32_t stepIndex) override;
  void UpdateManager() override;

  // Starts the line afresh with the first point and `initialPositionCount` more drawn at once.
  void DrawStart(int32_t initialPositionCount);
  // Draws the next point of the path, if any is left; the last one ends the step.
  void DrawNextPoint();
  void End();

  const std::vector<glm::vec3>& positions() const { return m_positions; }
  glm::vec3 nextPosition() const { return m_nextPosition; }
  int32_t currentPosition() const { return m_currentPosition; }
  bool isInitialized() const { return m_isInitialized; }
  bool complete() const { return m_currentPosition >= static_cast<int32_t>(m_positions.size()); }

 private:
  void SamplePath(int32_t steps);

  std::vector<glm::vec3> m_positions;
  glm::vec3 m_nextPosition{0.0f};
  int32_t m_currentPosition = 0;
  bool m_isInitialized = false;
};
