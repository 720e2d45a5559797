/*
 * Builds a choice between two suspects in two layers that have to line up: portraits in the world,
 * and invisible buttons on the canvas above them. Both layers take their places from
 * kSuspectPosition, with a side of -1 for left and 1 for right. Build makes the inactive step with
 * its room, suspects and scanner, and gives the manager the answer and the weapon's sprite.
 * BuildPanel makes the title, the weapon card and the buttons, and Read fills the parameters from
 * a case file.
 */
#include "content/minigames/scan/ScanCulpritStep.h"

#include <memory>

#include <glm/vec3.hpp>

#include "content/catalogue/CaseFields.h"
#include "content/minigames/ChoiceRing.h"
#include "content/minigames/MinigameParts.h"
#include "minigames/scan/ScanCulpritMinigameManager.h"
#include "minigames/scan/ScanCulpritMinigamePanel.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/io/Localization.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/AutoDestroy.h"
#include "ui/PushButton.h"
#include "ui/RectTransformSizeLerp.h"

namespace content {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Transform;

// The scanner has the highest order, so it stays visible while it passes over a portrait.
constexpr int kRoomOrder = 0;
constexpr int kSuspectOrder = 1;
constexpr int kScannerOrder = 3;
constexpr float kRoomScale = 960.0f / 921.6f;  // the room covers the screen pixel for pixel
constexpr float kSuspectScale = 0.8f;          // a 250-pixel portrait, two units across
constexpr float kScannerScale = 0.8f;
// Design units of the canvas per world unit: the canvas is 1920 high, the camera 10 units.
constexpr float kDesignPerUnit = 192.0f;
constexpr float kButtonSide = 2.1f * kDesignPerUnit;

// The side mirrors x alone, so both suspects stand at the same height: -1 gives (-1.35, -1.2) and
// 1 gives (1.35, -1.2).
void PlaceSuspect(Transform& step, const std::string& name, const std::string& picture, float side) {
  GameObject& suspect = GameObject::Create(name, &step);
  suspect.transform().SetLocalPosition(
      glm::vec3(side * ScanCulpritStep::kSuspectPosition.x, ScanCulpritStep::kSuspectPosition.y, 0.0f));
  suspect.transform().SetLocalScale(glm::vec3(kSuspectScale));
  MinigameParts::AddSprite(suspect, picture, kSuspectOrder);
}

Tarvel::UI::PushButton& SuspectButton(platform::RectTransform& root, const std::string& name, float side) {
  // The suspect's world position in canvas units, from the canvas centre: the left one lands at
  // (-259.2, -230.4). This matches the portrait only while the step sits at the world's centre and
  // the canvas scale holds.
  const glm::vec2 at =
      kDesignPerUnit * glm::vec2(side * ScanCulpritStep::kSuspectPosition.x, ScanCulpritStep::kSuspectPosition.y);
  platform::RectTransform& rect = platform::UiWidgets::Rect(name, root, {0.5f, 0.5f}, at, {kButtonSide, kButtonSide});
  // The button only catches the finger: the suspect is drawn in the room below it.
  auto& hit = rect.gameObject().AddComponent<platform::Image>();
  // Hidden by its alpha and not disabled, because the button needs an active graphic to receive
  // touches.
  hit.color = Color::White().WithAlpha(0.0f);
  auto& button = rect.gameObject().AddComponent<Tarvel::UI::PushButton>();
  button.targetGraphic = hit;
  return button;
}

}  // namespace

ScanCulpritMinigameManager& ScanCulpritStep::Build(const ScanCulpritStepParams& params, Transform* level) {
  GameObject& step = GameObject::Create("ScanSuspectMinigame", level);
  // Off before the manager is added, so the step is put together while inactive.
  step.SetActive(false);
  auto& manager = step.AddComponent<ScanCulpritMinigameManager>();
  // True means that the portrait placed with side -1 is the guilty one.
  manager.m_isLeftSuspect = params.isLeftSuspect;
  // The weapon belongs to the step, while the panel is built once for the scene. BuildPanel
  // therefore leaves its weapon image without a sprite.
  manager.m_weaponSprite = platform::Resources::Load<platform::Sprite>(params.weapon);
  GameObject& room = GameObject::Create("Room", &step.transform());
  room.transform().SetLocalScale(glm::vec3(kRoomScale));
  MinigameParts::AddSprite(room, "bg/interrogation", kRoomOrder);
  PlaceSuspect(step.transform(), "LeftSuspect", params.leftSuspect, -1.0f);
  PlaceSuspect(step.transform(), "RightSuspect", params.rightSuspect, 1.0f);
  GameObject& scanner = GameObject::Create("Scanner", &step.transform());
  // Starts between the suspects and below them, 1.6 units above the bottom of the ten-unit view.
  scanner.transform().SetLocalPosition({0.0f, -3.4f, 0.0f});
  scanner.transform().SetLocalScale(glm::vec3(kScannerScale));
  MinigameParts::AddSprite(scanner, "props/uv_light", kScannerOrder);
  manager.m_scannerTransform = scanner.transform();
  return manager;
}

ScanCulpritMinigamePanel& ScanCulpritStep::BuildPanel(Transform& canvas) {
  using platform::UiWidgets;
  platform::RectTransform& root = UiWidgets::Stretched("ScanCulpritMinigamePanel", canvas);
  auto& panel = root.gameObject().AddComponent<ScanCulpritMinigamePanel>();

  platform::RectTransform& bar =
      MinigameParts::TitleRibbon(root, -250.0f, "Title", platform::Localization::Get("scansuspect_title")).plate;
  auto& glide = bar.gameObject().AddComponent<RectTransformSizeLerp>();
  glide.m_rect = bar;
  // Both sizes have the full width, so the ribbon unfolds in height alone.
  glide.m_sizes = {{MinigameParts::kRibbonSize.x, 0.0f}, MinigameParts::kRibbonSize};
  panel.m_titleSizeLerp = glide;

  // The weapon on a card under the title.
  platform::RectTransform& card = UiWidgets::Rect("WeaponCard", root, {0.5f, 1.0f}, {0.0f, -620.0f}, {520.0f, 520.0f});
  card.gameObject().AddComponent<platform::Image>().sprite = platform::Resources::Load<platform::Sprite>("ui/card");
  auto& weapon = UiWidgets::Rect("Weapon", card, {0.5f, 0.5f}, {0.0f, 0.0f}, {500.0f, 500.0f})
                     .gameObject()
                     .AddComponent<platform::Image>();
  weapon.raycastTarget = false;
  panel.m_weaponImage = weapon;

  // The sides have to agree with those in Build: the first button covers LeftSuspect and the
  // second covers RightSuspect.
  panel.m_firstSuspectButton = SuspectButton(root, "FirstSuspect", -1.0f);
  panel.m_secondSuspectButton = SuspectButton(root, "SecondSuspect", 1.0f);
  // The ring takes the button's side length, so the two change size together.
  panel.m_choiceFX = ChoiceRing::Prefab(root, kButtonSide);
  return panel;
}

// The answer is a plain yes or no, so either value is valid and needs no range check.
void ScanCulpritStep::Read(JsonFieldReader& fields, const GameAssets&, ScanCulpritStepParams& params) {
  CaseFields::Picture(fields, "weapon", params.weapon);
  CaseFields::Picture(fields, "leftSuspect", params.leftSuspect);
  CaseFields::Picture(fields, "rightSuspect", params.rightSuspect);
  fields.Field("isLeftSuspect", params.isLeftSuspect);
}

}  // namespace content
