/*
 * Build assembles the popup under the layout's popup parent: a root with a dimmed backdrop, a card
 * on it, and the RatingPopup component on the root. The file-local helpers create the card's
 * contents, and Build hands the results to the component's fields. Both questions come from one
 * helper and share the same card, so which one shows depends on which step object is active. The
 * popup is registered with the layout last, once its fields are filled.
 */
#include "content/scenes/RatingPopupBuilder.h"

#include <string>

#include "content/scenes/Skin.h"
#include "meta/RateUsAlertAdapter.h"
#include "meta/RatingPopup.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWidgets.h"
#include "ui/PushButton.h"

namespace content {
namespace {

using platform::RectTransform;
using platform::UiWidgets;
namespace menu = Tarvel::Scene::MainScene::UI;

constexpr glm::vec2 kCardSize{900.0f, 860.0f};
constexpr glm::vec4 kPopupBorder{40.0f, 40.0f, 40.0f, 40.0f};
constexpr glm::vec2 kButtonSize{340.0f, 150.0f};
constexpr int kStarCount = 5;

// One step: its question over the stars, yes and no under them.
struct Step {
  // Plain pointers into the object tree, which the step doesn't own; BuildStep fills all three.
  RectTransform* root = nullptr;
  Tarvel::UI::PushButton* yes = nullptr;
  Tarvel::UI::PushButton* no = nullptr;
};

// Stretches the step over the whole card, so two steps occupy the same place and must not be
// active together.
Step BuildStep(RectTransform& card, const std::string& name, const std::string& questionTerm) {
  Step step;
  step.root = &UiWidgets::Stretched(name, card);
  RectTransform& question = UiWidgets::Rect("Question", *step.root, {0.5f, 1.0f}, {0.0f, -150.0f}, {780.0f, 170.0f});
  Skin::Label(question, Skin::Term(questionTerm), Skin::kTitleSize, Skin::kInk);
  step.no = &Skin::Button("NoButton", *step.root, {0.5f, 0.0f}, {-200.0f, 130.0f}, kButtonSize, "button_grey",
                          Skin::Term("rating_no"));
  step.yes = &Skin::Button("YesButton", *step.root, {0.5f, 0.0f}, {200.0f, 130.0f}, kButtonSize, "button_green",
                           Skin::Term("rating_yes"));
  return step;
}

void BuildStars(RectTransform& card, menu::RatingPopup& popup) {
  RectTransform& row = UiWidgets::Rect("Stars", card, {0.5f, 0.5f}, {0.0f, 40.0f}, {760.0f, 150.0f});
  for (int k = 0; k < kStarCount; ++k) {
    // Centres run from the row's left edge in steps of 152: 76 for the first star, 684 for the
    // fifth, leaving 76 on either side of the 760-wide row. A different star count needs a new row
    // width or step.
    RectTransform& star = UiWidgets::Rect("Star" + std::to_string(k), row, {0.0f, 0.5f},
                                          {76.0f + 152.0f * static_cast<float>(k), 0.0f}, {136.0f, 136.0f});
    Skin::Image(star, "icons/star").raycastTarget = false;
  }
  popup.m_topLayout = row;
}

// Covers the same area as the star row. At 12 particles a second living 0.8 seconds, about ten are
// alive at once; with playOnAwake off they wait to be started.
platform::ParticleSystem& LikeSparks(RectTransform& card) {
  auto& sparks = UiWidgets::Rect("LikeParticles", card, {0.5f, 0.5f}, {0.0f, 40.0f}, {760.0f, 150.0f})
                     .gameObject()
                     .AddComponent<platform::ParticleSystem>();
  sparks.main().playOnAwake = false;
  sparks.main().startLifetime = 0.8f;
  sparks.main().startColor = Skin::kGold;
  sparks.emission().rateOverTime = 12.0f;
  return sparks;
}

}  // namespace

void RatingPopupBuilder::Build(const MainSceneLayout& layout) {
  RectTransform& root = UiWidgets::Stretched("RatingPopup", *layout.popups);
  UiWidgets::Fill(UiWidgets::Stretched("Backdrop", root), platform::Color::Black().WithAlpha(0.6f));
  RectTransform& card = UiWidgets::Rect("Card", root, {0.5f, 0.5f}, {0.0f, 0.0f}, kCardSize);
  Skin::Image(card, "ui/popup", kPopupBorder);
  auto& popup = root.gameObject().AddComponent<menu::RatingPopup>();
  BuildStars(card, popup);
  popup.m_likeParticles = LikeSparks(card);

  const Step like = BuildStep(card, "LikeLayout", "rating_like_question");
  popup.m_likeLayout = like.root->gameObject();
  popup.m_yesLikeButton = like.yes;
  popup.m_noLikeButton = like.no;
  const Step rate = BuildStep(card, "RateLayout", "rating_rate_question");
  popup.m_rateLayout = rate.root->gameObject();
  popup.m_yesRateButton = rate.yes;
  popup.m_noRateButton = rate.no;
  // The popup starts on the like question, so the rate step is switched off after its buttons have
  // been handed over.
  rate.root->gameObject().SetActive(false);

  // The package's side stays awake while the popup is hidden.
  auto& adapter = platform::GameObject::Create("RateUsAlertAdapter").AddComponent<menu::RateUsAlertAdapter>();
  // Popup and adapter refer to each other, so both must exist before either link is set.
  adapter.m_popup = popup;
  popup.m_alertAdapter = adapter;
  layout.AddPopup(popup);
}

}  // namespace content
