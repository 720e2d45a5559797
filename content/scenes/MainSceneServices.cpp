#include "content/scenes/MainSceneServices.h"

#include <glm/vec3.hpp>

#include "audio/AudioMrg.h"
#include "audio/UISounds.h"
#include "content/caseplay/CasePlay.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "ui/Camera2DResizer.h"

namespace content {
namespace {

constexpr platform::Color kNight{0.14f, 0.23f, 0.42f, 1.0f};  // the palette's navy, behind everything
constexpr float kOrthographicSize = 5.0f;

}  // namespace

platform::Camera& MainSceneServices::BuildCamera() {
  platform::GameObject& object = platform::GameObject::Create("Main Camera");
  object.tag = "MainCamera";
  object.transform().SetPosition({kHubX, 0.0f, kCameraZ});
  auto& camera = object.AddComponent<platform::Camera>();
  camera.orthographicSize = kOrthographicSize;
  camera.backgroundColor = kNight;
  // The case effects move and zoom the camera through its animator; it rests disabled.
  object.AddComponent<platform::Animator>().SetEnabled(false);
  auto& resizer = object.AddComponent<Camera2DResizer>();
  resizer.targetOrthographicSize = kOrthographicSize;
  resizer.narrowResizeMode = Camera2DResizer::ResizeMode::Zoom;
  resizer.largestResizeMode = Camera2DResizer::ResizeMode::Crop;
  return camera;
}

void MainSceneServices::BuildHubBackground() {
  platform::GameObject& object = platform::GameObject::Create("HubBackground");
  object.transform().SetPosition({kHubX, 0.0f, 0.0f});
  auto& renderer = object.AddComponent<platform::SpriteRenderer>();
  renderer.sprite = platform::Resources::Load<platform::Sprite>("bg/main");
  // The largest picture of the hub's first frame: read while the rest of the scene is built.
  if (auto* render = platform::Engine::Find<platform::RenderSystem>()) {
    platform::Texture* picture = renderer.drawnTexture();
    render->ReadAhead(std::span<platform::Texture* const>(&picture, 1));
  }
  renderer.sortingOrder = -100;
  // Drawn 540 x 960 at 100 pixels a unit: scaled to fill the camera's ten units of height.
  object.transform().SetLocalScale(glm::vec3(2.0f * kOrthographicSize / 9.6f));
}

void MainSceneServices::BuildAudio() {
  platform::GameObject::Create("AudioMrg").AddComponent<AudioMrg>();
  platform::GameObject& clicks = platform::GameObject::Create("UISounds");
  auto& click = clicks.AddComponent<platform::AudioSource>();
  click.playOnAwake = false;
  click.clip(platform::Resources::Load<platform::AudioClip>("click"));
  clicks.AddComponent<UISounds>().m_clicSound = click;
}

void MainSceneServices::BuildEventSystem() {
  platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
}

void MainSceneServices::BuildCaseServices(const MainSceneLayout& layout, platform::Camera& camera) {
  CasePlay::Build(layout, camera);
}

}  // namespace content
