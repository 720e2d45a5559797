#pragma once
// The police station in the world: its rooms and the pieces each upgrade builds, the
// construction zone where the next piece goes, the parallax layers behind it and the camera
// over it. It wakes while the station screen shows: the camera glides to each piece just
// built, follows the player's drags between its limits, and the rooms' markers fill as the
// hour of income passes.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "services/Singleton.h"
#include "ui/Camera2DResizer.h"

namespace Tarvel::Scene::MainScene {

class PoliceStationRoom;
class SpriteCircleProgressBar;

class PoliceStationManager : public Singleton<PoliceStationManager> {
 public:
  // The camera's half-height while the station shows.
  static constexpr float kStationOrthographicSize = 9.0f;
  // The hour of income, in seconds.
  static constexpr float kIncomePeriod = 3600.0f;

  struct ConstructionPart {
    platform::Ref<platform::GameObject> constructionPartGO;
    int32_t constructionPartLevel = 0;
  };
  struct ParallaxLayer {
    platform::Ref<platform::Transform> parallaxTransform;
    float parallaxSpeed = 0.05f;
  };

  // set by content
  std::vector<platform::Ref<PoliceStationRoom>> m_policeStationParts;
  std::array<float, 2> m_cameraLimits{-10.0f, 10.0f};
  std::vector<ParallaxLayer> m_parallaxLayers;
  std::vector<ConstructionPart> m_constructionParts;
  float m_cameraLerpTime = 0.5f;

  static PoliceStationManager* Instance() { return Singleton<PoliceStationManager>::Instance(); }

  // 1 + every upgrade part of every room: the top level is one less.
  int32_t policeStationUpgradesCount() const;

  void Setup();
  void OutSetup();
  void UpdatePartsDisplay(bool fxAppear);
  void UpdateConstructionZone();

  // Runtime state, for the screens and the checks that read it.
  bool upgradeDone() const { return m_upgradeDone; }
  glm::vec3 upgradePosition() const { return m_upgradePosition; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnPoliceStationFocus(bool focus);
  void OnPoliceStationUpgrade();
  // The piece at this 1-based place in the whole station, in room order.
  platform::GameObject* PartAtLevel(int32_t level) const;
  void UpdateUpgradeGlide();
  void UpdateDrag();
  void UpdateIncomeMarkers();
  void MoveParallax(float deltaX);
  void SetCameraX(float x);
  float CameraX() const;

  std::vector<platform::Ref<SpriteCircleProgressBar>> m_progressBars;
  float m_cameraBaseOrto = 5.0f;
  platform::Ref<platform::Camera> m_mainCamera;
  platform::Ref<platform::Animator> m_mainCameraAnimator;
  platform::Ref<Camera2DResizer> m_camera2DResizer;
  bool m_upgradeDone = false;
  glm::vec3 m_upgradePosition{0.0f};
  bool m_firstSetup = true;
  float m_cameraStartXPosition = 0.0f;
  float m_cameraLerpTimer = 0.0f;
};

}  // namespace Tarvel::Scene::MainScene
