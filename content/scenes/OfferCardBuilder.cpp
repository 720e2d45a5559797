#include "content/scenes/OfferCardBuilder.h"

#include <string>

#include "content/scenes/Skin.h"
#include "meta/MainPanel.h"
#include "meta/OfferCard.h"
#include "meta/OfferCardSkinChanger.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWidgets.h"
#include "ui/PushButton.h"
#include "ui/RectTransformPositionsLerp.h"

namespace content {
namespace {

using platform::Color;
using platform::RectTransform;
using platform::UiWidgets;
using Tarvel::OfferCard;
using Tarvel::UI::PushButton;

constexpr glm::vec4 kCardBorder{40.0f, 40.0f, 40.0f, 40.0f};
constexpr glm::vec2 kButtonSize{300.0f, 110.0f};
constexpr float kLeftSlot = -165.0f;
constexpr float kRightSlot = 165.0f;
constexpr float kButtonsY = -322.0f;
// A card sent left may stand up to three places right of the card in view (revealing the best
// offer on card 1 sends card 3 away, starting card 0 sends cards 1-3), so it leaves by the
// strip's whole length besides the slide; a shorter way would leave it resting over the card
// in view, where the finger meant for that card would press it instead.
constexpr float kPassed =
    OfferCardBuilder::kCardSpacing * (Tarvel::Scene::MainScene::UI::MainPanel::kCardCount - 1) +
    OfferCardBuilder::kSlide;

// Regular cards: deep blue; the special card's skins: cold (0) steel blue, famous (1) crimson.
constexpr Color kRegularOutline{0.10f, 0.16f, 0.33f, 1.0f};
constexpr Color kRegularBack{0.20f, 0.33f, 0.62f, 1.0f};
constexpr Color kColdOutline{0.09f, 0.22f, 0.30f, 1.0f};
constexpr Color kColdBack{0.16f, 0.42f, 0.55f, 1.0f};
constexpr Color kFamousOutline{0.36f, 0.06f, 0.09f, 1.0f};
constexpr Color kFamousBack{0.66f, 0.15f, 0.18f, 1.0f};
constexpr Color kInner{0.96f, 0.93f, 0.86f, 1.0f};
constexpr Color kPlate{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kGoldPlate{0.30f, 0.18f, 0.02f, 0.75f};

struct CardParts {
  OfferCard* card = nullptr;
  RectTransform* rect = nullptr;
  platform::Image* outline = nullptr;
  platform::Image* back = nullptr;
  platform::Image* inner = nullptr;
  platform::Image* rewardBack = nullptr;
};

CardParts MakeCard(RectTransform& strip, int index, Color outlineColour, Color backColour) {
  CardParts parts;
  const float place = OfferCardBuilder::kCardSpacing * static_cast<float>(index);
  RectTransform& rect = UiWidgets::Rect("OfferCard" + std::to_string(index), strip, {0.5f, 0.5f}, {place, 0.0f},
                                        OfferCardBuilder::kCardSize);
  parts.rect = &rect;
  parts.outline = &Skin::Image(rect, "ui/round_rect", kCardBorder);
  parts.outline->color = outlineColour;
  RectTransform& backRect =
      UiWidgets::Rect("Back", rect, {0.5f, 0.5f}, {0.0f, 0.0f}, OfferCardBuilder::kCardSize - 24.0f);
  parts.back = &Skin::Image(backRect, "ui/round_rect", kCardBorder);
  parts.back->color = backColour;
  parts.back->raycastTarget = false;
  RectTransform& innerRect = UiWidgets::Rect("Inner", rect, {0.5f, 0.5f}, {0.0f, 80.0f}, {380.0f, 380.0f});
  parts.inner = &Skin::Image(innerRect, "ui/round_rect", kCardBorder);
  parts.inner->color = kInner;
  parts.inner->raycastTarget = false;

  auto& card = rect.gameObject().AddComponent<OfferCard>();
  parts.card = &card;
  card.cardIndex = index;
  auto& glide = rect.gameObject().AddComponent<RectTransformPositionsLerp>();
  glide.m_rect = rect;
  glide.m_poses = {{place + OfferCardBuilder::kSlide, 0.0f}, {place, 0.0f}, {place - kPassed, 0.0f}};
  glide.m_damp = 10.0f;
  card.m_rectPosLerp = glide;

  RectTransform& title = UiWidgets::Rect("Title", rect, {0.5f, 1.0f}, {0.0f, -70.0f}, {640.0f, 80.0f});
  card.m_caseTypeTxt = Skin::Label(title, "", 48, Color::White());
  RectTransform& picture = UiWidgets::Rect("Picture", innerRect, {0.5f, 0.5f}, {0.0f, 0.0f}, {360.0f, 360.0f});
  platform::Image& image = Skin::Image(picture, "level_preview_000");
  image.preserveAspect = true;
  image.raycastTarget = false;
  card.m_silhouetteImg = image;

  RectTransform& reward = UiWidgets::Rect("Reward", rect, {0.5f, 0.5f}, {0.0f, -158.0f}, {360.0f, 90.0f});
  parts.rewardBack = &Skin::Image(reward, "ui/round_rect", {20.0f, 20.0f, 20.0f, 20.0f});
  parts.rewardBack->color = kPlate;
  parts.rewardBack->raycastTarget = false;
  RectTransform& coin = UiWidgets::Rect("Coin", reward, {0.0f, 0.5f}, {50.0f, 0.0f}, {84.0f, 84.0f});
  Skin::Image(coin, "icons/coin").raycastTarget = false;
  RectTransform& amount = UiWidgets::Rect("Text", reward, {0.5f, 0.5f}, {40.0f, 0.0f}, {250.0f, 80.0f});
  card.m_rewardTxt = Skin::Label(amount, "0", 56, Skin::kGold);
  return parts;
}

PushButton& CardButton(CardParts& parts, const std::string& name, float x, const std::string& skin,
                       const std::string& term, const std::string& icon = "") {
  PushButton& button =
      Skin::Button(name, *parts.rect, {0.5f, 0.5f}, {x, kButtonsY}, kButtonSize, skin, Skin::Term(term), icon);
  if (!icon.empty()) button.m_adButton = icon == "video";
  return button;
}

// Four tiers of comment on the reward, each with as many stars as its rank.
void BuildComments(CardParts& parts) {
  for (int tier = 0; tier < 4; ++tier) {
    RectTransform& comment =
        UiWidgets::Rect("Comment" + std::to_string(tier), *parts.rect, {0.5f, 0.5f}, {0.0f, -236.0f}, {620.0f, 52.0f});
    const float starsWidth = 44.0f * static_cast<float>(tier + 1);
    for (int s = 0; s <= tier; ++s) {
      RectTransform& star = UiWidgets::Rect("Star" + std::to_string(s), comment, {0.0f, 0.5f},
                                            {22.0f + 44.0f * static_cast<float>(s), 0.0f}, {44.0f, 44.0f});
      Skin::Image(star, "icons/star").raycastTarget = false;
    }
    RectTransform& text = UiWidgets::Rect("Text", comment, {0.5f, 0.5f}, {starsWidth / 2.0f + 6.0f, 0.0f},
                                          {620.0f - starsWidth - 12.0f, 56.0f});
    Skin::Label(text, Skin::Term("offer_comment_" + std::to_string(tier)), 36, Color::White(),
                platform::TextAnchor::MiddleLeft);
    parts.card->m_commentOnRewards.emplace_back(comment.gameObject());
    comment.gameObject().SetActive(tier == 0);
  }
}

// The header of one skin, astride the card's top edge: low enough to leave the hint above
// the cards in sight.
platform::GameObject& Header(RectTransform& card, const std::string& name, const std::string& term, Color colour,
                             const std::string& icon) {
  RectTransform& header = UiWidgets::Rect(name, card, {0.5f, 1.0f}, {0.0f, -10.0f}, {480.0f, 64.0f});
  Skin::Image(header, "ui/round_rect", {20.0f, 20.0f, 20.0f, 20.0f}).color = colour;
  RectTransform& iconRect = UiWidgets::Rect("Icon", header, {0.0f, 0.5f}, {50.0f, 0.0f}, {56.0f, 56.0f});
  Skin::Image(iconRect, "icons/" + icon).raycastTarget = false;
  RectTransform& text = UiWidgets::Rect("Text", header, {0.5f, 0.5f}, {30.0f, 0.0f}, {380.0f, 56.0f});
  Skin::Label(text, Skin::Term(term), 40, Color::White());
  return header.gameObject();
}

}  // namespace

OfferCard& OfferCardBuilder::BuildRegular(RectTransform& strip, int index) {
  CardParts parts = MakeCard(strip, index, kRegularOutline, kRegularBack);
  OfferCard& card = *parts.card;
  BuildComments(parts);
  card.m_acceptBtn = CardButton(parts, "AcceptButton", kLeftSlot, "button_green", "offer_accept");
  if (index < 3) card.m_NextBtn = CardButton(parts, "NextButton", kRightSlot, "button_grey", "offer_pass");
  if (index == 3)
    card.m_bestOffer = CardButton(parts, "BestOfferButton", kRightSlot, "button_orange", "offer_best_offer", "video");
  return card;
}

OfferCard& OfferCardBuilder::BuildSpecial(RectTransform& strip) {
  CardParts parts = MakeCard(strip, 0, kColdOutline, kColdBack);
  OfferCard& card = *parts.card;
  auto& skin = parts.rect->gameObject().AddComponent<Tarvel::OfferCardSkinChanger>();
  card.m_skinChanger = skin;
  skin.m_outlineBack = parts.outline;
  skin.m_backColorImg = parts.back;
  skin.m_backGradient = parts.inner;
  skin.m_outlineBackColors = {kColdOutline, kFamousOutline};
  skin.m_backColors = {kColdBack, kFamousBack};
  skin.m_backGradientColors = {kInner, Color{1.0f, 0.92f, 0.78f, 1.0f}};
  skin.m_topContainers = {Header(*parts.rect, "ColdHeader", "offer_cold_case", kColdOutline, "lock"),
                          Header(*parts.rect, "FamousHeader", "offer_famous_case", kFamousOutline, "most_wanted")};

  RectTransform& price = UiWidgets::Rect("Price", *parts.rect, {0.5f, 0.5f}, {0.0f, -236.0f}, {300.0f, 60.0f});
  platform::Image& priceBack = Skin::Image(price, "ui/round_rect", {20.0f, 20.0f, 20.0f, 20.0f});
  priceBack.raycastTarget = false;
  RectTransform& gem = UiWidgets::Rect("Gem", price, {0.0f, 0.5f}, {40.0f, 0.0f}, {64.0f, 64.0f});
  Skin::Image(gem, "icons/gem").raycastTarget = false;
  RectTransform& cost = UiWidgets::Rect("Text", price, {0.5f, 0.5f}, {30.0f, 0.0f}, {210.0f, 60.0f});
  card.m_costTxt = Skin::Label(cost, "0", 44, Color::White());
  skin.m_priceBacks = {parts.rewardBack, &priceBack};
  skin.m_priceBackColors = {kPlate, kGoldPlate};

  card.m_acceptBtn = CardButton(parts, "AcceptButton", kLeftSlot, "button_green", "offer_accept");
  skin.m_btnBack = card.m_acceptBtn->targetGraphic.get()
                       ? dynamic_cast<platform::Image*>(card.m_acceptBtn->targetGraphic.get())
                       : nullptr;
  card.m_getFreeHardBtn = CardButton(parts, "GetGemsButton", kLeftSlot, "button_blue", "offer_get_gems", "gem");
  card.m_RVUnlockBtn = CardButton(parts, "UnlockButton", kRightSlot, "button_orange", "offer_unlock", "video");
  card.m_famousRVUnlockBtn =
      CardButton(parts, "FamousUnlockButton", kRightSlot, "button_orange", "offer_unlock", "video");
  card.m_closeBtn =
      Skin::IconButton("CloseButton", *parts.rect, {1.0f, 1.0f}, {-10.0f, -10.0f}, 120.0f, "button_red", "close");
  skin.m_closeBtnBack = dynamic_cast<platform::Image*>(card.m_closeBtn->targetGraphic.get());
  skin.m_closeBackColors = {Color::White(), Color::White()};
  skin.m_btnBackColors = {Color::White(), Color{1.0f, 0.9f, 0.6f, 1.0f}};

  auto& burst = UiWidgets::Stretched("UnlockBurst", *parts.rect).gameObject().AddComponent<platform::ParticleSystem>();
  burst.main().playOnAwake = false;
  burst.main().loop = false;
  burst.main().duration = 0.4f;
  burst.main().startLifetime = 0.6f;
  burst.main().startColor = Skin::kGold;
  burst.emission().rateOverTime = 80.0f;
  card.m_unlockPS = burst;
  return card;
}

}  // namespace content
