#include "content/scenes/CollectionCardBuilder.h"

#include <string>

#include "content/scenes/Skin.h"
#include "meta/ClassicPhotoCard.h"
#include "meta/CollectionPhotoCard.h"
#include "meta/FamousPhotoCard.h"
#include "meta/PagePoint.h"
#include "meta/VIPPhotoCard.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/AutoScaleLoop.h"
#include "ui/PushButton.h"
#include "ui/RectTransformSizeLerp.h"

namespace content {
namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::Color;
using platform::RectTransform;
using platform::UiWidgets;
using Tarvel::UI::PushButton;

constexpr glm::vec4 kCardBorder{40.0f, 40.0f, 40.0f, 40.0f};
constexpr glm::vec4 kPlateBorder{20.0f, 20.0f, 20.0f, 20.0f};
// The video and pay buttons sit at x -112 and 112, so their centres are 224 apart; at 205 wide
// that leaves a gap of 19. A wider button needs new offsets too.
constexpr glm::vec2 kButtonSize{205.0f, 100.0f};
constexpr float kButtonsY = 70.0f;  // from the card's bottom edge
constexpr Color kFamousBack{0.66f, 0.15f, 0.18f, 1.0f};
constexpr Color kVIPBack{0.42f, 0.22f, 0.62f, 1.0f};
constexpr Color kClassicBack{0.20f, 0.33f, 0.62f, 1.0f};
constexpr Color kPlate{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kStampRed{0.78f, 0.12f, 0.14f, 0.92f};

// One curve drives both axes, so a card keeps its proportions while it grows; the Z scale is left
// alone.
void AddScale(AnimationClip& clip, const AnimationCurve& curve) {
  clip.AddTrack("", AnimatedProperty::LocalScaleX, curve);
  clip.AddTrack("", AnimatedProperty::LocalScaleY, curve);
}

// A card waits out of sight until it is told to show, then pops in.
std::shared_ptr<platform::AnimatorController> ShowController() {
  // Holds scale 0, the same value the builders give the card's root, so the card is invisible
  // before the first "Show" as well.
  auto hidden = std::make_shared<AnimationClip>("Hidden", 0.1f, true);
  AddScale(*hidden, AnimationCurve::Constant(0.0f, 0.1f, 0.0f));
  auto show = std::make_shared<AnimationClip>("Show", 0.3f);
  // Starts at a fifth of full size, overshoots to 1.08 at 0.2 s and settles at 1.0 at 0.3 s. The
  // last key must equal the value "Shown" holds, or the card would jump when the state changes.
  AddScale(*show, AnimationCurve({{0.0f, 0.2f}, {0.2f, 1.08f}, {0.3f, 1.0f}}));
  auto shown = std::make_shared<AnimationClip>("Shown", 0.1f, true);
  AddScale(*shown, AnimationCurve::Constant(0.0f, 0.1f, 1.0f));
  auto controller = std::make_shared<platform::AnimatorController>("PhotoCard");
  controller->AddTrigger("Show");
  controller->AddState("Hidden", hidden);
  controller->AddState("Show", show);
  controller->AddState("Shown", shown);
  // "Show" is both a state and a trigger here: the transition's two arguments name states, the If
  // names the trigger.
  controller->AddTransition("Hidden", "Show").If("Show");
  // The exit time is a fraction of the clip, so 1.0 lets the whole 0.3 s pop play before the card
  // rests; no trigger is needed.
  controller->AddTransition("Show", "Shown").ExitTime(1.0f);
  // A card already on view can be told to show again: it drops back to 0.2 and replays the pop.
  controller->AddTransition("Shown", "Show").If("Show");
  return controller;
}

// Builds a new controller with its own clips at each call, so no two cards share one.
platform::Animator& Animated(RectTransform& card) {
  auto& animator = card.gameObject().AddComponent<platform::Animator>();
  animator.runtimeAnimatorController = ShowController();
  return animator;
}

// For decoration only: the picture takes no presses, and it keeps its proportions when the rect
// has another shape.
platform::Image& Picture(RectTransform& rect, const std::string& path) {
  platform::Image& image = Skin::Image(rect, path);
  image.raycastTarget = false;
  image.preserveAspect = true;
  return image;
}

// A short puff stretched over its parent. With play-on-awake and looping off, it stays quiet until
// something plays it. At 60 particles a second for 0.4 s it gives about 24, and the last fade out
// about 1 s after the start.
platform::ParticleSystem& Burst(RectTransform& parent, const std::string& name, Color colour) {
  auto& burst = UiWidgets::Stretched(name, parent).gameObject().AddComponent<platform::ParticleSystem>();
  burst.main().playOnAwake = false;
  burst.main().loop = false;
  burst.main().duration = 0.4f;
  burst.main().startLifetime = 0.6f;
  burst.main().startColor = colour;
  // A fixed seed makes the burst look the same each time it plays.
  burst.useAutoRandomSeed = false;
  burst.randomSeed = 11;
  burst.emission().rateOverTime = 60.0f;
  return burst;
}

// The busted stamp: a red plate askew across the picture, with the word in the player's language.
RectTransform& BustedStamp(RectTransform& parent, glm::vec2 size, int fontSize) {
  // The text is a child of the plate, so the 12 degree tilt turns both. Its box is 24 by 16
  // smaller than the plate: a 240 by 90 stamp leaves 216 by 74 for the word.
  RectTransform& stamp = UiWidgets::Rect("Busted", parent, {0.5f, 0.5f}, {0.0f, -10.0f}, size);
  stamp.SetLocalEulerAngles({0.0f, 0.0f, 12.0f});
  Skin::Image(stamp, "ui/round_rect", kPlateBorder).color = kStampRed;
  Skin::Label(UiWidgets::Rect("Text", stamp, {0.5f, 0.5f}, {0.0f, 0.0f}, size - glm::vec2(24.0f, 16.0f)),
              Skin::Term("collection_busted"), fontSize, Color::White());
  return stamp;
}

// What a famous and a VIP card share: the frame, the culprit's picture with the busted
// stamp over it, the name, the reward and the empty-slot look.
struct PhotoParts {
  // The pointers in this struct own nothing; the objects belong to the tree under the card's root.
  RectTransform* card = nullptr;
  // Holds the normal look, including the buttons the builders add later, so switching this one
  // object off hides them all.
  RectTransform* inner = nullptr;
  platform::Image* picture = nullptr;
  platform::Text* name = nullptr;
  platform::Text* reward = nullptr;
  // A sibling of the inner part, not a child, so either can be shown without the other.
  platform::GameObject* locked = nullptr;
  platform::GameObject* busted = nullptr;
};

// The parent is dereferenced at once, so it must not be null. With rects centred on their offsets,
// the rows measured from the card's top are: photo 15 to 275, name 277 to 333, reward 338 to 398,
// and buttons 410 to 510 of 530. There is little slack, so moving one row means checking its
// neighbours.
PhotoParts PhotoCard(platform::Transform* parent, const std::string& name, Color back) {
  PhotoParts parts;
  RectTransform& card =
      UiWidgets::Rect(name, *parent, {0.5f, 0.5f}, {0.0f, 0.0f}, CollectionCardBuilder::kPhotoCardSize);
  parts.card = &card;
  // Out of sight until told to show.
  card.SetLocalScale({0.0f, 0.0f, 1.0f});
  Skin::Image(card, "ui/round_rect", kCardBorder).color = back;

  RectTransform& inner = UiWidgets::Stretched("Inner", card);
  parts.inner = &inner;
  RectTransform& frame = UiWidgets::Rect("Photo", inner, {0.5f, 1.0f}, {0.0f, -145.0f}, {260.0f, 260.0f});
  Skin::Image(frame, "ui/photo_frame").raycastTarget = false;
  RectTransform& face = UiWidgets::Rect("Character", frame, {0.5f, 0.5f}, {0.0f, 8.0f}, {215.0f, 215.0f});
  parts.picture = &Picture(face, "vilain-1");
  // Created after the face, so it is drawn over it.
  RectTransform& stamp = BustedStamp(frame, {240.0f, 90.0f}, Skin::kTextSize);
  parts.busted = &stamp.gameObject();

  RectTransform& nameRect = UiWidgets::Rect("Name", inner, {0.5f, 1.0f}, {0.0f, -305.0f}, {440.0f, 56.0f});
  parts.name = &Skin::Label(nameRect, "", Skin::kTextSize, Color::White());
  RectTransform& reward = UiWidgets::Rect("Reward", inner, {0.5f, 1.0f}, {0.0f, -368.0f}, {260.0f, 60.0f});
  Skin::Image(reward, "ui/round_rect", kPlateBorder).color = kPlate;
  Picture(UiWidgets::Rect("Coin", reward, {0.0f, 0.5f}, {36.0f, 0.0f}, {52.0f, 52.0f}), "icons/coin");
  parts.reward = &Skin::Label(UiWidgets::Rect("Text", reward, {0.5f, 0.5f}, {26.0f, 0.0f}, {180.0f, 56.0f}), "0",
                              Skin::kTextSize, Skin::kGold);

  // Created after the inner part and as large as the card, so it covers the normal look when
  // active. It starts inactive.
  RectTransform& locked = UiWidgets::Stretched("Empty", card);
  Skin::Image(locked, "ui/card_locked", kCardBorder).raycastTarget = false;
  Picture(UiWidgets::Rect("Lock", locked, {0.5f, 0.5f}, {0.0f, 60.0f}, {160.0f, 160.0f}), "icons/lock");
  Skin::Label(UiWidgets::Rect("Text", locked, {0.5f, 0.5f}, {0.0f, -130.0f}, {420.0f, 70.0f}),
              Skin::Term("collection_coming_soon"), Skin::kTextSize, Color::White());
  parts.locked = &locked.gameObject();
  locked.gameObject().SetActive(false);
  return parts;
}

// The ad flag sets this button apart from the pay button. The callers keep its text as the card's
// video count.
PushButton& VideoButton(RectTransform& parent, float x) {
  PushButton& video =
      Skin::Button("VideoButton", parent, {0.5f, 0.0f}, {x, kButtonsY}, kButtonSize, "button_orange", "0/3", "video");
  video.m_adButton = true;
  return video;
}

PushButton& PayButton(RectTransform& parent, float x) {
  return Skin::Button("PayButton", parent, {0.5f, 0.0f}, {x, kButtonsY}, kButtonSize, "button_blue", "0", "gem");
}

// Lies at the same height as the video and pay buttons and spans x -150 to 150, while those two
// reach in to 9.5 from the centre. The play button and the unlock buttons therefore overlap and
// are meant as alternatives.
PushButton& PlayButton(RectTransform& parent) {
  return Skin::Button("PlayButton", parent, {0.5f, 0.0f}, {0.0f, kButtonsY}, {300.0f, kButtonSize.y}, "button_green",
                      Skin::Term("collection_play"));
}

// What both kinds of photo card show: the culprit, the reward, the locked and busted looks.
void ShowParts(Tarvel::CollectionPhotoCard& card, const PhotoParts& parts) {
  // Adds an animator to the card's root as well as filling the fields, so it must run once per
  // card.
  card.m_animator = Animated(*parts.card);
  card.m_vilainPreviewImg = parts.picture;
  card.m_vilainNameTxt = parts.name;
  card.m_rewardTxt = parts.reward;
  card.m_innerParent = parts.inner->gameObject();
  card.m_innerLockedParent = parts.locked;
  card.m_bustedGO = parts.busted;
}

platform::GameObject& BuildFamousCard(platform::Transform* parent) {
  PhotoParts parts = PhotoCard(parent, "FamousCard", kFamousBack);
  auto& card = parts.card->gameObject().AddComponent<Tarvel::FamousPhotoCard>();
  ShowParts(card, parts);
  PushButton& video = VideoButton(*parts.inner, -112.0f);
  card.m_rvUnlockButton = video;
  card.m_rVCountTxt = video.m_text;
  card.m_UpdateRVPS = Burst(static_cast<RectTransform&>(video.transform()), "CountBurst", Skin::kGold);
  PushButton& pay = PayButton(*parts.inner, 112.0f);
  card.m_payButton = pay;
  card.m_hardPriceTxt = pay.m_text;
  // The curve goes from 0 to 1 and back to 0 between the scales 1.0 and 1.06. It ends where it
  // began, so a repeat shows no jump.
  auto& pulse = pay.gameObject().AddComponent<AutoScaleLoop>();
  pulse.scales = {glm::vec3(1.0f), glm::vec3(1.06f, 1.06f, 1.0f)};
  pulse.curve = AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
  card.m_hardAutoScales = {pulse};
  card.m_gemPS = Burst(static_cast<RectTransform&>(pay.transform()), "GemBurst", Color{0.55f, 0.85f, 1.0f, 1.0f});
  card.m_playWithoutPayingButton = PlayButton(*parts.inner);
  return parts.card->gameObject();
}

platform::GameObject& BuildVIPCard(platform::Transform* parent) {
  PhotoParts parts = PhotoCard(parent, "VIPCard", kVIPBack);
  auto& card = parts.card->gameObject().AddComponent<Tarvel::VIPPhotoCard>();
  ShowParts(card, parts);
  // Both unlock buttons hang under one object, so the card can switch them together. The play
  // button and the rank label stay outside it and are not affected. Being stretched, the container
  // leaves the button offsets the same as on the famous card.
  RectTransform& buttons = UiWidgets::Stretched("UnlockButtons", *parts.inner);
  card.m_buttonContainer = buttons.gameObject();
  PushButton& video = VideoButton(buttons, -112.0f);
  card.m_rvUnlockButton = video;
  card.m_rVCountTxt = video.m_text;
  PushButton& pay = PayButton(buttons, 112.0f);
  card.m_payButton = pay;
  card.m_hardPriceTxt = pay.m_text;
  card.m_playBtn = PlayButton(*parts.inner);
  // Below the rank it asks for, the card says which rank opens it, with a lock beside it.
  RectTransform& rank = UiWidgets::Rect("UnlockLevel", *parts.inner, {0.5f, 0.0f}, {30.0f, kButtonsY}, {350.0f, 90.0f});
  card.m_unlockLevelTxt = Skin::Label(rank, "", Skin::kTextSize, Color::White());
  Picture(UiWidgets::Rect("Lock", rank, {0.0f, 0.5f}, {-40.0f, 0.0f}, {64.0f, 64.0f}), "icons/lock");
  return parts.card->gameObject();
}

// Has no inner or locked part, so it uses neither PhotoCard nor ShowParts and sets the zero scale
// and the animator itself.
platform::GameObject& BuildClassicCard(platform::Transform* parent) {
  RectTransform& rect =
      UiWidgets::Rect("ClassicCard", *parent, {0.5f, 0.5f}, {0.0f, 0.0f}, CollectionCardBuilder::kClassicCardSize);
  rect.SetLocalScale({0.0f, 0.0f, 1.0f});
  Skin::Image(rect, "ui/round_rect", kCardBorder).color = kClassicBack;
  auto& card = rect.gameObject().AddComponent<Tarvel::ClassicPhotoCard>();
  card.m_animator = Animated(rect);
  RectTransform& picture = UiWidgets::Rect("Background", rect, {0.5f, 0.5f}, {0.0f, -1.0f}, {300.0f, 160.0f});
  card.m_caseBackground = Picture(picture, "level_preview_000");
  card.m_caseName = Skin::Label(UiWidgets::Rect("CaseName", rect, {0.5f, 1.0f}, {0.0f, -50.0f}, {316.0f, 84.0f}), "",
                                Skin::kMinTextSize, Color::White());
  RectTransform& culprit = UiWidgets::Rect("Culprit", rect, {0.5f, 0.0f}, {0.0f, 38.0f}, {316.0f, 60.0f});
  Skin::Image(culprit, "ui/round_rect", kPlateBorder).color = kPlate;
  card.m_culpritName = Skin::Label(culprit, "???", Skin::kMinTextSize, Color::White());
  // Solved: the stamp across the picture and a tick at its corner.
  RectTransform& stamp = BustedStamp(picture, {220.0f, 76.0f}, Skin::kMinTextSize);
  RectTransform& tick = UiWidgets::Rect("Tick", picture, {1.0f, 0.0f}, {-10.0f, 24.0f}, {56.0f, 56.0f});
  Picture(tick, "icons/check");
  // The stamp and the tick are separate objects, so both go in the list for the card to switch as
  // one.
  card.m_bustedGOs = {stamp.gameObject(), tick.gameObject()};
  return rect.gameObject();
}

// A small grey dot, covered by a larger gold one on the page in view.
platform::GameObject& BuildPagePoint(platform::Transform* parent) {
  RectTransform& rect = UiWidgets::Rect("PagePoint", *parent, {0.5f, 0.5f}, {0.0f, 0.0f}, {26.0f, 26.0f});
  Skin::Image(rect, "ui/dot_empty").raycastTarget = false;
  // Starts at size zero, so a new dot shows only its grey ring or disc below.
  RectTransform& disc = UiWidgets::Rect("Inner", rect, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  Skin::Image(disc, "ui/dot_complete").raycastTarget = false;
  auto& glide = rect.gameObject().AddComponent<RectTransformSizeLerp>();
  glide.m_rect = disc;
  // The order matters: the first size hides the gold disc, the second is for the page in view. At
  // 46 it fully covers the 26 wide dot under it.
  glide.m_sizes = {{0.0f, 0.0f}, {46.0f, 46.0f}};
  glide.m_damp = 12.0f;
  auto& point = rect.gameObject().AddComponent<Tarvel::PagePoint>();
  point.m_innerLerp = glide;
  return rect.gameObject();
}

}  // namespace

// The prefab receives the builder's address, so a builder must keep this form: it takes the parent
// and returns the root object it made. Each call returns a new prefab.
std::shared_ptr<platform::Prefab> CollectionCardBuilder::FamousCard() {
  return std::make_shared<platform::Prefab>("FamousCard", &BuildFamousCard);
}

std::shared_ptr<platform::Prefab> CollectionCardBuilder::VIPCard() {
  return std::make_shared<platform::Prefab>("VIPCard", &BuildVIPCard);
}

std::shared_ptr<platform::Prefab> CollectionCardBuilder::ClassicCard() {
  return std::make_shared<platform::Prefab>("ClassicCard", &BuildClassicCard);
}

std::shared_ptr<platform::Prefab> CollectionCardBuilder::PagePoint() {
  return std::make_shared<platform::Prefab>("PagePoint", &BuildPagePoint);
}

}  // namespace content
