#include "meta/PoliceStationManager.h"

#include <cmath>

#include "app/ApplicationManager.h"
#include "data/GameDatas.h"
#include "game/FXManager.h"
#include "game/InputManager.h"
#include "meta/PoliceStationPanel.h"
#include "meta/PoliceStationRoom.h"
#include "meta/SpriteCircleProgressBar.h"
#include "platform/core/Time.h"

namespace Tarvel::Scene::MainScene {

using UI::PoliceStationPanel;

namespace {

int32_t StationLevel() {
  GameDatas* datas = ApplicationManager::datas();
  return datas ? datas->policeStationLevel() : 0;
}

}  // namespace

void PoliceStationManager::Awake() {
  Singleton<PoliceStationManager>::Awake();
  if (Instance() != this) return;
  m_mainCamera = platform::Camera::main();
  if (platform::Camera* camera = m_mainCamera.get()) {
    m_mainCameraAnimator = camera->gameObject().GetComponent<platform::Animator>();
    m_camera2DResizer = camera->gameObject().GetComponent<Camera2DResizer>();
  }
  PoliceStationPanel::onPoliceStationFocus->Add(this, &PoliceStationManager::OnPoliceStationFocus);
  PoliceStationPanel::onPoliceStationUpgrade->Add(this, &PoliceStationManager::OnPoliceStationUpgrade);
  if (Camera2DResizer* resizer = m_camera2DResizer.get()) m_cameraBaseOrto = resizer->GetOrtographicSize();
  gameObject().SetActive(false);
}

void PoliceStationManager::OnDestroy() {
  PoliceStationPanel::onPoliceStationFocus->Remove(this, &PoliceStationManager::OnPoliceStationFocus);
  PoliceStationPanel::onPoliceStationUpgrade->Remove(this, &PoliceStationManager::OnPoliceStationUpgrade);
}

void PoliceStationManager::OnEnable() { Setup(); }

void PoliceStationManager::OnDisable() { OutSetup(); }

void PoliceStationManager::OnPoliceStationFocus(bool focus) { gameObject().SetActive(focus); }

int32_t PoliceStationManager::policeStationUpgradesCount() const {
  int32_t count = 1;
  for (const auto& ref : m_policeStationParts) {
    if (const PoliceStationRoom* room = ref.get()) count += static_cast<int32_t>(room->m_upgradeParts.size());
  }
  return count;
}

void PoliceStationManager::Setup() {
  if (m_firstSetup) {
    for (const auto& ref : m_policeStationParts) {
      PoliceStationRoom* room = ref.get();
      if (room && room->m_spriteCircleProgressBar.get()) m_progressBars.push_back(room->m_spriteCircleProgressBar);
    }
    m_firstSetup = false;
  }
  for (ParallaxLayer& layer : m_parallaxLayers) {
    if (platform::Transform* t = layer.parallaxTransform.get()) t->SetLocalPosition({0.0f, 0.0f, 0.0f});
  }
  SetCameraX(transform().position().x);
  if (Camera2DResizer* resizer = m_camera2DResizer.get()) resizer->SetOrtographicSize(kStationOrthographicSize);
  UpdatePartsDisplay(false);
}

void PoliceStationManager::OutSetup() {
  m_upgradeDone = false;
  if (Camera2DResizer* resizer = m_camera2DResizer.get()) resizer->SetOrtographicSize(m_cameraBaseOrto);
}

// Level L shows the first L pieces of the station, room after room.
void PoliceStationManager::UpdatePartsDisplay(bool /*fxAppear*/) {
  int32_t remaining = StationLevel();
  for (const auto& ref : m_policeStationParts) {
    PoliceStationRoom* room = ref.get();
    if (!room) continue;
    for (size_t j = 0; j < room->m_upgradeParts.size(); ++j) {
      const bool shown = remaining > 0;
      if (platform::GameObject* part = room->m_upgradeParts[j].get()) part->SetActive(shown);
      if (shown) room->GemGains(static_cast<int32_t>(j) + 1);
      --remaining;
    }
    UpdateConstructionZone();
  }
}

// The zone of the first piece not yet built shows; every other one hides.
void PoliceStationManager::UpdateConstructionZone() {
  const int32_t level = StationLevel();
  bool found = false;
  for (ConstructionPart& zone : m_constructionParts) {
    const bool shown = !found && zone.constructionPartLevel >= level;
    found = found || shown;
    if (platform::GameObject* go = zone.constructionPartGO.get()) go->SetActive(shown);
  }
}

platform::GameObject* PoliceStationManager::PartAtLevel(int32_t level) const {
  int32_t place = 0;
  for (const auto& ref : m_policeStationParts) {
    const PoliceStationRoom* room = ref.get();
    if (!room) continue;
    for (const auto& part : room->m_upgradeParts) {
      if (++place == level) return part.get();
    }
  }
  return nullptr;
}

void PoliceStationManager::OnPoliceStationUpgrade() {
  m_cameraLerpTimer = 0.0f;
  m_upgradeDone = true;
  m_cameraStartXPosition = CameraX();
  if (platform::GameObject* part = PartAtLevel(StationLevel())) m_upgradePosition = part->transform().position();
  // Already over the new piece: the glide is all but done.
  if (std::fabs(CameraX() - m_upgradePosition.x) <= 0.5f) m_cameraLerpTimer = m_cameraLerpTime - 0.05f;
}

void PoliceStationManager::Update() {
  if (m_upgradeDone) {
    UpdateUpgradeGlide();
  } else if (InputManager::isMoving()) {
    UpdateDrag();
  }
  UpdateIncomeMarkers();
}

void PoliceStationManager::UpdateUpgradeGlide() {
  const float offset = (m_cameraStartXPosition - m_upgradePosition.x) * m_cameraLerpTimer / m_cameraLerpTime;
  const float x = m_cameraStartXPosition - offset;
  for (ParallaxLayer& layer : m_parallaxLayers) {
    if (platform::Transform* t = layer.parallaxTransform.get()) {
      t->Translate({layer.parallaxSpeed * (CameraX() - x), 0.0f, 0.0f});
    }
  }
  SetCameraX(x);
  m_cameraLerpTimer += platform::Time::deltaTime();
  if (m_cameraLerpTimer >= m_cameraLerpTime) {
    m_upgradeDone = false;
    UpdatePartsDisplay(true);
    if (FXManager* fx = FXManager::Instance()) fx->SpawnUnlockSparkFx(m_upgradePosition);
  }
}

// The camera follows the finger between its limits; held at a limit, the layers stay too.
void PoliceStationManager::UpdateDrag() {
  const float deltaX = InputManager::moveDelta().x;
  const float newX = CameraX() - deltaX;
  const float left = transform().position().x + m_cameraLimits[0];
  const float right = transform().position().x + m_cameraLimits[1];
  if (newX < left) {
    SetCameraX(left);
  } else if (newX > right) {
    SetCameraX(right);
  } else {
    MoveParallax(deltaX);
    SetCameraX(newX);
  }
}

void PoliceStationManager::MoveParallax(float deltaX) {
  for (ParallaxLayer& layer : m_parallaxLayers) {
    if (platform::Transform* t = layer.parallaxTransform.get())
      t->Translate({deltaX * layer.parallaxSpeed, 0.0f, 0.0f});
  }
}

void PoliceStationManager::UpdateIncomeMarkers() {
  GameDatas* datas = ApplicationManager::datas();
  if (!datas || datas->policeStationLevel() <= 0) return;
  const double remaining =
      static_cast<double>(datas->nextCollectTime()) - static_cast<double>(ApplicationManager::utcTime());
  const float p = remaining > 0.0 ? 1.0f - static_cast<float>(remaining / kIncomePeriod) : 1.0f;
  for (const auto& ref : m_progressBars) {
    if (SpriteCircleProgressBar* bar = ref.get()) bar->SetProgression(p);
  }
}

float PoliceStationManager::CameraX() const {
  const platform::Camera* camera = m_mainCamera.get();
  return camera ? camera->transform().position().x : 0.0f;
}

void PoliceStationManager::SetCameraX(float x) {
  platform::Camera* camera = m_mainCamera.get();
  if (!camera) return;
  glm::vec3 position = camera->transform().position();
  position.x = x;
  camera->transform().SetPosition(position);
}

}  // namespace Tarvel::Scene::MainScene
