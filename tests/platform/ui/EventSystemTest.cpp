#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/PointerEventData.h"

using platform::Button;
using platform::Canvas;
using platform::CanvasGroup;
using platform::GameObject;
using platform::Image;
using platform::PointerEventData;

namespace {

// Writes down every pointer event it hears, as "name:event".
class PointerJournal : public platform::Behaviour,
                       public platform::IPointerDownHandler,
                       public platform::IPointerUpHandler,
                       public platform::IPointerClickHandler,
                       public platform::IBeginDragHandler,
                       public platform::IDragHandler,
                       public platform::IEndDragHandler {
 public:
  std::vector<std::string>* journal = nullptr;
  std::vector<glm::vec2> dragDeltas;

  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData& data) override {
    Note("drag");
    dragDeltas.push_back(data.delta);
  }
  void OnEndDrag(PointerEventData&) override { Note("end"); }

 private:
  void Note(const std::string& what) { journal->push_back(gameObject().name + ":" + what); }
};

// Takes pointers only on the left half of its rectangle.
class LeftHalfOnly : public platform::Behaviour, public platform::ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(glm::vec2 screenPoint, const platform::Camera*) override {
    return screenPoint.x < transform().position().x;
  }
};

class EventSystemFixture : public uitest::UiFixture {
 protected:
  EventSystemFixture() : canvas(MakeCanvas()) {}

  PointerJournal& Listener(const std::string& name, glm::vec2 position, glm::vec2 size,
                           platform::Transform* parent = nullptr) {
    Image& image = MakeImage(name, parent ? *parent : canvas.transform(), position, size);
    auto& listener = image.gameObject().AddComponent<PointerJournal>();
    listener.journal = &journal;
    return listener;
  }

  Button& MakeButton(const std::string& name, glm::vec2 position, int& clicks) {
    Image& image = MakeImage(name, canvas.transform(), position, {200, 100});
    auto& button = image.gameObject().AddComponent<Button>();
    button.onClick.Add([&clicks] { ++clicks; });
    return button;
  }

  Canvas& canvas;
  std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

}  // namespace

TEST_F(EventSystemFixture, ATapPressesReleasesAndClicks) {
  Listener("Panel", {0, 0}, {400, 400});
  Tap(OnScreen({10, 10}));
  EXPECT_EQ(journal, (Journal{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(EventSystemFixture, ReleasingOutsideThePressedObjectIsNoClick) {
  Listener("Panel", {0, 0}, {400, 400});
  Down(OnScreen({0, 0}));
  Frame();
  Up(OnScreen({600, 0}));
  Frame();
  EXPECT_EQ(journal, (Journal{"Panel:down", "Panel:up"}));
}

TEST_F(EventSystemFixture, ThePressGoesToTheTopmostTarget) {
  Listener("Below", {0, 0}, {400, 400});
  Listener("Above", {0, 0}, {100, 100});  // a later sibling is drawn over the first
  Canvas& popup = MakeCanvas("Popup", 5);
  Listener("Popup", {0, 0}, {50, 50}, &popup.transform());
  // A canvas made earlier but sorted higher still lies on top.
  Canvas& early = canvas;
  early.sortingOrder = 10;

  Tap(OnScreen({0, 0}));
  Tap(OnScreen({150, 150}));
  EXPECT_EQ(journal, (Journal{"Above:down", "Above:up", "Above:click", "Below:down", "Below:up", "Below:click"}));
}

TEST_F(EventSystemFixture, AHandlerUpTheHierarchyTakesThePress) {
  PointerJournal& card = Listener("Card", {0, 0}, {400, 400});
  MakeImage("Picture", card.transform(), {0, 0}, {100, 100});  // no handler of its own
  Tap(OnScreen({0, 0}));
  EXPECT_EQ(journal, (Journal{"Card:down", "Card:up", "Card:click"}));
}

TEST_F(EventSystemFixture, AGroupThatDoesNotBlockLetsThePressThrough) {
  Listener("Below", {0, 0}, {400, 400});
  PointerJournal& veil = Listener("Veil", {0, 0}, {400, 400});
  auto& group = veil.gameObject().AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  Tap(OnScreen({0, 0}));
  group.blocksRaycasts = true;
  Tap(OnScreen({0, 0}));
  EXPECT_EQ(journal, (Journal{"Below:down", "Below:up", "Below:click", "Veil:down", "Veil:up", "Veil:click"}));
}

TEST_F(EventSystemFixture, AGroupThatIgnoresItsParentsStopsTheirBlocking) {
  auto& group = canvas.gameObject().AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  PointerJournal& kept = Listener("Kept", {0, 0}, {100, 100});
  kept.gameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
  Listener("Lost", {300, 0}, {100, 100});
  Tap(OnScreen({0, 0}));
  Tap(OnScreen({300, 0}));
  EXPECT_EQ(journal, (Journal{"Kept:down", "Kept:up", "Kept:click"}));
}

TEST_F(EventSystemFixture, AButtonUnderANonInteractableGroupTakesThePressButDoesNotClick) {
  Listener("Below", {0, 0}, {400, 400});
  int clicks = 0;
  Button& button = MakeButton("Button", {0, 0}, clicks);
  auto& group = button.gameObject().AddComponent<CanvasGroup>();
  group.interactable = false;
  Tap(OnScreen({0, 0}));
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(journal.empty()) << "the button still covers what lies below";
  EXPECT_FALSE(button.IsInteractable());

  group.interactable = true;
  Tap(OnScreen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemFixture, ANonInteractableButtonDoesNotClick) {
  int clicks = 0;
  Button& button = MakeButton("Button", {0, 0}, clicks);
  button.SetInteractable(false);
  Tap(OnScreen({0, 0}));
  EXPECT_EQ(clicks, 0);
  button.SetInteractable(true);
  Tap(OnScreen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemFixture, ARaycastFilterOfTheComponentDecidesWhereItTakesPointers) {
  Listener("Below", {0, 0}, {400, 400});
  PointerJournal& half = Listener("Half", {0, 0}, {400, 400});
  half.gameObject().AddComponent<LeftHalfOnly>();
  Tap(OnScreen({-100, 0}));
  Tap(OnScreen({100, 0}));
  EXPECT_EQ(journal, (Journal{"Half:down", "Half:up", "Half:click", "Below:down", "Below:up", "Below:click"}));
}

TEST_F(EventSystemFixture, ADragBeginsPastTheThresholdAndEndsOnRelease) {
  PointerJournal& slider = Listener("Slider", {0, 0}, {800, 800});
  Down(OnScreen({0, 0}));
  Frame();
  MoveTo(OnScreen({0, 0}) + glm::vec2(5, 0));
  Frame();
  EXPECT_EQ(journal, (Journal{"Slider:down"})) << "5 pixels is not yet a drag";
  MoveTo(OnScreen({0, 0}) + glm::vec2(25, 0));
  Frame();
  MoveTo(OnScreen({0, 0}) + glm::vec2(25, -10));
  Frame();
  Up(OnScreen({0, 0}) + glm::vec2(25, -10));
  Frame();
  EXPECT_EQ(journal, (Journal{"Slider:down", "Slider:begin", "Slider:drag", "Slider:drag", "Slider:up", "Slider:click",
                              "Slider:end"}));
  EXPECT_EQ(slider.dragDeltas, (std::vector<glm::vec2>{{20, 0}, {0, -10}}));
}

TEST_F(EventSystemFixture, DraggingAParentReleasesTheButtonWithoutAClick) {
  PointerJournal& strip = Listener("Strip", {0, 0}, {800, 800});
  int clicks = 0;
  Image& image = MakeImage("Card", strip.transform(), {0, 0}, {200, 200});
  image.gameObject().AddComponent<Button>().onClick.Add([&clicks] { ++clicks; });
  Down(OnScreen({0, 0}));
  Frame();
  MoveTo(OnScreen({0, 0}) + glm::vec2(40, 0));
  Frame();
  Up(OnScreen({0, 0}) + glm::vec2(40, 0));
  Frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(journal, (Journal{"Strip:begin", "Strip:drag", "Strip:end"}));
}

TEST_F(EventSystemFixture, EachFingerIsFollowedOnItsOwn) {
  Listener("Left", {-200, 0}, {200, 200});
  Listener("Right", {200, 0}, {200, 200});
  Down(OnScreen({-200, 0}), 0);
  Frame();
  Down(OnScreen({200, 0}), 1);
  Frame();
  Up(OnScreen({200, 0}), 1);
  Frame();
  EXPECT_TRUE(platform::Engine::Find<platform::EventSystem>()->IsPointerOverGameObject(0));
  EXPECT_FALSE(platform::Engine::Find<platform::EventSystem>()->IsPointerOverGameObject(1));
  Up(OnScreen({-200, 0}), 0);
  Frame();
  EXPECT_EQ(journal, (Journal{"Left:down", "Right:down", "Right:up", "Right:click", "Left:up", "Left:click"}));
}

TEST_F(EventSystemFixture, LosingTheFocusReleasesThePointerWithoutAClick) {
  Listener("Panel", {0, 0}, {400, 400});
  Down(OnScreen({0, 0}));
  Frame();
  input.Enqueue(platform::PlatformEvent::Of(platform::PlatformEventType::FocusLost));
  Frame();
  EXPECT_EQ(journal, (Journal{"Panel:down", "Panel:up"}));
}

TEST_F(EventSystemFixture, APressReachesACameraCanvasThroughItsCamera) {
  auto& cameraObject = GameObject::Create("Camera");
  cameraObject.transform().SetPosition({50, 0, -10});
  auto& camera = cameraObject.AddComponent<platform::Camera>();
  canvas.renderMode = platform::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &camera;
  canvas.UpdateCanvas();
  Listener("Panel", {200, 0}, {100, 100});
  Tap(OnScreen({200, 0}));
  Tap(OnScreen({0, 0}));
  EXPECT_EQ(journal, (Journal{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(EventSystemFixture, WithTwoEventSystemsATapStillClicksOnce) {
  GameObject::Create("SecondEventSystem").AddComponent<platform::EventSystem>();
  Listener("Panel", {0, 0}, {400, 400});
  Tap(OnScreen({0, 0}));
  EXPECT_EQ(journal, (Journal{"Panel:down", "Panel:up", "Panel:click"}));
}
