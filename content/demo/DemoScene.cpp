#include "content/demo/DemoScene.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include <glm/vec3.hpp>

#include "channel/ADManager.h"
#include "data/Constant.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"

namespace content {
namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Transform;
using platform::UiWidgets;

constexpr Color kNight{0.09f, 0.11f, 0.17f, 1.0f};
constexpr Color kStage{0.10f, 0.42f, 0.46f, 1.0f};
constexpr Color kGold{1.0f, 0.86f, 0.55f, 1.0f};
constexpr Color kFill{1.0f, 0.55f, 0.12f, 1.0f};
constexpr Color kTrack{0.24f, 0.26f, 0.33f, 1.0f};
constexpr Color kTrail{1.0f, 0.82f, 0.30f, 1.0f};
constexpr Color kButton{0.16f, 0.45f, 0.72f, 1.0f};
constexpr uint32_t kTrailSeed = 20270101;
// Far to the side of the main camera's view, where only the second camera looks.
constexpr glm::vec3 kStageCentre{100.0f, 0.0f, 0.0f};
constexpr glm::vec3 kCulpritCentre{0.0f, -0.8f, 0.0f};

// Hands `apply` an angle going round from 0 to 360 degrees every `secondsPerTurn`, for ever;
// it stops when `target` goes.
void KeepTurning(Transform& target, float secondsPerTurn, std::function<void(float)> apply) {
  auto angle = std::make_shared<float>(0.0f);
  platform::Tweens::To<float>(
      &target, [angle] { return *angle; },
      [angle, apply](const float& degrees) {
        *angle = degrees;
        apply(degrees);
      },
      360.0f, secondsPerTurn)
      .SetEase(platform::Ease::Linear)
      .SetLoops(-1, platform::LoopType::Restart);
}

void Spin(Transform& target, float secondsPerTurn, float direction) {
  KeepTurning(target, secondsPerTurn, [&target, direction](float degrees) {
    target.SetLocalEulerAngles({0.0f, 0.0f, direction * degrees});
  });
}

platform::Camera& MakeCamera(const std::string& name, glm::vec3 lookingAt, float halfHeight, Color background) {
  GameObject& object = GameObject::Create(name);
  object.transform().SetPosition(lookingAt + glm::vec3(0.0f, 0.0f, -10.0f));
  auto& camera = object.AddComponent<platform::Camera>();
  camera.orthographicSize = halfHeight;
  camera.backgroundColor = background;
  return camera;
}

platform::SpriteRenderer& MakeSprite(const std::string& name, const std::string& picture, glm::vec3 position,
                                     float scale, int layer) {
  GameObject& object = GameObject::Create(name);
  object.layer = layer;
  object.transform().SetPosition(position);
  object.transform().SetLocalScale(glm::vec3(scale));
  auto& renderer = object.AddComponent<platform::SpriteRenderer>();
  renderer.sprite = platform::Resources::Load<platform::Sprite>(picture);
  return renderer;
}

// The culprit turning slowly, with a trail of sparks circling round it.
void BuildWorld() {
  GameObject& camera = MakeCamera("Main Camera", {0.0f, 0.0f, 0.0f}, 4.8f, kNight).gameObject();
  camera.tag = "MainCamera";
  camera.GetComponent<platform::Camera>()->cullingMask = ~(int32_t{1} << DemoScene::kStageLayer);

  auto& culprit = MakeSprite("Culprit", "vilain-1", kCulpritCentre, 0.9f, 0);
  Spin(culprit.transform(), 6.0f, -1.0f);

  GameObject& trail = GameObject::Create("Trail");
  auto& sparks = trail.AddComponent<platform::ParticleSystem>();
  sparks.useAutoRandomSeed = false;
  sparks.randomSeed = kTrailSeed;
  sparks.main().startLifetime = 0.9f;
  sparks.main().startSpeed = platform::MinMaxCurve::Between(0.0f, 0.3f);
  sparks.main().startSize = platform::MinMaxCurve::Between(0.12f, 0.28f);
  sparks.main().startColor = kTrail;
  // Left behind in the world as the emitter moves on: a trail.
  sparks.main().simulationSpace = platform::ParticleSystemSimulationSpace::World;
  sparks.main().maxParticles = 200;
  sparks.emission().rateOverTime = 80.0f;
  sparks.shape().enabled = false;
  sparks.colorOverLifetime().enabled = true;
  sparks.colorOverLifetime().color = platform::Gradient::Between(Color::White(), Color::White().WithAlpha(0.0f));
  Transform& emitter = trail.transform();
  KeepTurning(emitter, 3.0f, [&emitter](float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    emitter.SetPosition(kCulpritCentre + 1.8f * glm::vec3(std::cos(radians), std::sin(radians), 0.0f));
  });
}

// A five-pointed star round the stage's centre.
std::vector<glm::vec3> StarPoints(float outer, float inner) {
  std::vector<glm::vec3> points;
  for (int i = 0; i < 10; ++i) {
    const float radius = i % 2 == 0 ? outer : inner;
    const float radians = std::numbers::pi_v<float> / 2.0f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
    points.emplace_back(radius * std::cos(radians), radius * std::sin(radians), 0.0f);
  }
  return points;
}

// What the second camera films into the render texture: a magnifier inside a turning star.
std::shared_ptr<platform::RenderTexture> BuildStage() {
  auto picture = std::make_shared<platform::RenderTexture>(256, 256);
  auto& camera = MakeCamera("Stage Camera", kStageCentre, 1.6f, kStage);
  camera.cullingMask = int32_t{1} << DemoScene::kStageLayer;
  camera.targetTexture = picture;

  auto& prop = MakeSprite("StageProp", "props/magnifier", kStageCentre, 0.8f, DemoScene::kStageLayer);
  Spin(prop.transform(), 4.0f, 1.0f);

  GameObject& star = GameObject::Create("StageStar");
  star.layer = DemoScene::kStageLayer;
  star.transform().SetPosition(kStageCentre);
  auto& line = star.AddComponent<platform::LineRenderer>();
  line.useWorldSpace = false;
  line.loop = true;
  line.startWidth = line.endWidth = 0.08f;
  line.startColor = kGold;
  line.endColor = kFill;
  const std::vector<glm::vec3> points = StarPoints(1.4f, 0.6f);
  line.SetPositions(points);
  Spin(star.transform(), 8.0f, -1.0f);
  return picture;
}

void BuildRadialFill(Transform& canvas) {
  auto circle = platform::Resources::Load<platform::Sprite>("ui/circle");
  RectTransform& track = UiWidgets::Rect("RadialTrack", canvas, {0.5f, 1.0f}, {-250.0f, -520.0f}, {340.0f, 340.0f});
  UiWidgets::Fill(track, kTrack).sprite = circle;
  platform::Image& fill = UiWidgets::Fill(UiWidgets::Stretched("RadialFill", track), kFill);
  fill.sprite = circle;
  fill.type = platform::Image::Type::Filled;
  fill.fillMethod = platform::Image::FillMethod::Radial360;
  fill.fillOrigin = static_cast<int>(platform::Image::Origin360::Top);
  fill.fillClockwise = true;
  fill.SetFillAmount(0.0f);
  platform::Tweens::To<float>(
      &fill, [&fill] { return fill.fillAmount(); }, [&fill](const float& amount) { fill.SetFillAmount(amount); }, 1.0f,
      2.5f)
      .SetEase(platform::Ease::InOutSine)
      .SetLoops(-1, platform::LoopType::Yoyo);
  UiWidgets::Label(UiWidgets::Rect("RadialCaption", canvas, {0.5f, 1.0f}, {-250.0f, -730.0f}, {400.0f, 60.0f}),
                   "Radial fill 填充", 40, Color::White());
}

void BuildStageView(Transform& canvas, std::shared_ptr<platform::RenderTexture> picture) {
  RectTransform& view = UiWidgets::Rect("StageView", canvas, {0.5f, 1.0f}, {250.0f, -520.0f}, {340.0f, 340.0f});
  view.gameObject().AddComponent<platform::RawImage>().texture = std::move(picture);
  UiWidgets::Label(UiWidgets::Rect("StageCaption", canvas, {0.5f, 1.0f}, {250.0f, -730.0f}, {400.0f, 60.0f}),
                   "Second camera 镜头", 40, Color::White());
}

// Asks the publisher for a rewarded video and shows which answer came back.
void BuildVideoButton(Transform& canvas) {
  platform::Text& answer =
      UiWidgets::Label(UiWidgets::Rect("VideoResult", canvas, {0.5f, 0.0f}, {0.0f, 170.0f}, {1000.0f, 90.0f}),
                       "No video watched yet", 46, Color::White());
  platform::Button& button = UiWidgets::PushButton("WatchVideoButton", canvas, {0.5f, 0.0f}, {0.0f, 330.0f},
                                                   {600.0f, 150.0f}, "Watch a video", kButton);
  platform::Ref<platform::Text> shown = answer;
  button.onClick.AddFor(&button, [shown] {
    Qx::ADManager* ads = Qx::ADManager::Instance();
    if (!ads) return;
    if (!ads->IsAdReady(Constant::winPopup_xCoin)) {
      if (platform::Text* text = shown.get()) text->text = "No video ready";
      return;
    }
    ads->OpenAd(Constant::winPopup_xCoin, [shown](bool watched) {
      if (platform::Text* text = shown.get()) text->text = watched ? DemoScene::kRewarded : DemoScene::kClosed;
    });
  });
}

void BuildInterface(std::shared_ptr<platform::RenderTexture> stagePicture) {
  GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
  GameObject& root = GameObject::CreateWith<RectTransform>("Canvas");
  root.AddComponent<platform::CanvasScaler>();
  root.AddComponent<platform::Canvas>();
  root.AddComponent<platform::GraphicRaycaster>();
  Transform& canvas = root.transform();

  UiWidgets::Label(UiWidgets::Rect("Title", canvas, {0.5f, 1.0f}, {0.0f, -150.0f}, {1000.0f, 170.0f}), "侦探 Detective",
                   110, kGold);
  BuildRadialFill(canvas);
  BuildStageView(canvas, std::move(stagePicture));
  BuildVideoButton(canvas);
}

}  // namespace

void DemoScene::Build() {
  BuildWorld();
  BuildInterface(BuildStage());
}

}  // namespace content
