// The consent question of the ads center: the network's own popup or the game's GDPRPopup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/World.h"
#include "services/AdsCenter.h"
#include "services/GDPRPopup.h"
#include "support/TestWorld.h"
#include "tests/services/PromiseOutcome.h"
#include "tests/services/ScriptedAdsProvider.h"
#include "tests/services/ServiceTestDevices.h"

using Brannock::Services::ExternalServices::Ads::AdsCenter;
using Brannock::Services::ExternalServices::Analytics::PROVIDERS;
using platform::Json;
using servicetest::Outcome;
using servicetest::ProbeProvider;
using servicetest::ScriptedAdsProvider;

namespace {

class GDPRConsentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScriptedAdsProvider::Use();
    ProbeProvider::Use(PROVIDERS::FACEBOOK);
    GDPRPopup::openAddress = [this](const std::string& address) {
      opened.push_back(address);
      return true;
    };
  }
  void TearDown() override { ProbeProvider::Use(); }

  AdsCenter& Start() {
    AdsCenter::Init(0, 0, 1, false, "apple", "android");
    return *AdsCenter::Instance->get();
  }
  static ScriptedAdsProvider& Network() { return *ScriptedAdsProvider::current; }

  // The game's popup, placed on a canvas of the scene.
  void UseCustomPopup(const std::string& address = "") {
    canvas = &platform::GameObject::Create("Canvas");
    auto popup = std::make_shared<platform::Prefab>(
        "GDPRPopup", [address](platform::Transform* parent) -> platform::GameObject& {
          platform::GameObject& object = platform::GameObject::Create("GDPRPopup", parent);
          object.AddComponent<GDPRPopup>().privacyAddress = address;
          return object;
        });
    AdsCenter::SetCustomGDPR(popup, &canvas->transform());
  }
  static GDPRPopup* ShownPopup() {
    GDPRPopup* found = nullptr;
    platform::Engine::Get().world().ForEachObject(
        [&found](platform::GameObject& o) {
          if (!found) found = o.GetComponent<GDPRPopup>();
        },
        false);
    return found;
  }

  support::TestWorld world;
  servicetest::ScriptedDevices devices;
  platform::GameObject* canvas = nullptr;
  std::vector<std::string> opened;
};

}  // namespace

TEST_F(GDPRConsentTest, WithoutANeedForConsentThePopupIsOnlyShownWhenForced) {
  AdsCenter& center = Start();
  Outcome<bool> asked(center.ShowGDPRPopUp(false, "settings"));
  EXPECT_EQ(asked.error(), "No PopUp needed.");
  center.ShowGDPRPopUp(true, "settings");
  EXPECT_EQ(Network().CallsOf("ShowGDPRPopUp"), (std::vector<std::string>{"ShowGDPRPopUp forced"}));
}

TEST_F(GDPRConsentTest, TheNetworksPopupAnswersAndAPendingQuestionIsNotAskedTwice) {
  AdsCenter& center = Start();
  Network().needsConsent = true;
  Outcome<bool> first(center.ShowGDPRPopUp(false, "menu"));
  Outcome<bool> second(center.ShowGDPRPopUp(false, "menu"));
  EXPECT_EQ(Network().CallsOf("ShowGDPRPopUp").size(), 1u);
  Network().consentAnswer.Resolve(true);
  EXPECT_EQ(first.value(), true);
  EXPECT_EQ(second.value(), true);
  world.Step();
  EXPECT_EQ(ProbeProvider::ParametersOf("GDPR popup show"),
            Json::parse(R"({"custom": false, "location": "menu", "value": 1.0})"));
}

TEST_F(GDPRConsentTest, AcceptingTheGamesPopupGivesConsentToTheNetworkAndClosesIt) {
  UseCustomPopup();
  AdsCenter& center = Start();
  Network().needsConsent = true;
  Outcome<bool> consent(center.ShowGDPRPopUp(false, "start"));
  GDPRPopup* popup = ShownPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(&popup->transform().parent()->gameObject(), canvas);

  popup->OnAcceptClick();
  EXPECT_EQ(consent.value(), true);
  EXPECT_EQ(Network().consent, CONSENT_TYPE::ACCEPTED);
  world.Step();
  EXPECT_EQ(ShownPopup(), nullptr);
  EXPECT_EQ(ProbeProvider::ParametersOf("GDPR popup show")["custom"], true);
  EXPECT_EQ(ProbeProvider::ParametersOf("GDPR popup consent"),
            Json::parse(R"({"consent": "ACCEPTED", "custom": true, "location": "start", "value": 1.0})"));
}

TEST_F(GDPRConsentTest, RejectingOrClosingTheGamesPopupTellsTheNetworkSo) {
  struct Case {
    void (GDPRPopup::*click)();
    CONSENT_TYPE consent;
    std::optional<bool> answer;
  };
  const Case cases[] = {{&GDPRPopup::OnRejectClick, CONSENT_TYPE::DENIED, false},
                        {&GDPRPopup::OnCloseClick, CONSENT_TYPE::ACCEPTED, std::nullopt}};
  UseCustomPopup();
  AdsCenter& center = Start();
  Network().needsConsent = true;
  for (const Case& c : cases) {
    Outcome<bool> consent(center.ShowGDPRPopUp(false, "start"));
    Network().consent = c.consent == CONSENT_TYPE::DENIED ? CONSENT_TYPE::UNKNOWN : CONSENT_TYPE::ACCEPTED;
    (ShownPopup()->*c.click)();
    world.Step();
    if (c.answer) {
      EXPECT_EQ(consent.value(), c.answer);
      EXPECT_EQ(Network().consent, CONSENT_TYPE::DENIED);
    } else {
      EXPECT_EQ(consent.error(), "No status defined.");
      EXPECT_EQ(Network().consent, CONSENT_TYPE::UNKNOWN);
    }
  }
}

TEST_F(GDPRConsentTest, AnUnchangedConsentIsNotSentAgain) {
  AdsCenter& center = Start();
  center.SetGDPRConsent(CONSENT_TYPE::UNKNOWN);
  center.SetGDPRConsent(CONSENT_TYPE::DENIED);
  world.Step();
  EXPECT_EQ(Network().CallsOf("SetGDPRConsent"), (std::vector<std::string>{"SetGDPRConsent DENIED"}));
  EXPECT_EQ(ProbeProvider::ParametersOf("GDPR popup consent")["consent"], "DENIED");
}

TEST_F(GDPRConsentTest, ThePrivacyAddressGetsADefaultAndAScheme) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "http://example.org/default"},
      {"example.org/privacy", "http://example.org/privacy"},
      {"https://example.org/p", "https://example.org/p"},
      {"http://example.org/p", "http://example.org/p"},
  };
  GDPRPopup::defaultPrivacyAddress = "example.org/default";
  for (const auto& [given, used] : cases) {
    platform::GameObject& object = platform::GameObject::Create("popup");
    GDPRPopup* popup = nullptr;
    {
      platform::BuildScope build;
      popup = &object.AddComponent<GDPRPopup>();
      popup->privacyAddress = given;
    }
    EXPECT_EQ(popup->privacyAddress, used) << given;
  }
}

TEST_F(GDPRConsentTest, ThePrivacyPageOpensOnlyWhileTheQuestionIsOpen) {
  UseCustomPopup("https://example.org/privacy");
  AdsCenter& center = Start();
  Network().needsConsent = true;
  center.ShowGDPRPopUp(false, "start");
  GDPRPopup* popup = ShownPopup();
  popup->OnPrivacyClick();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy"}));
  popup->OnAcceptClick();
  popup->OnPrivacyClick();
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(GDPRConsentTest, APopupWithAnAnimatorPlaysItsClosingAndGoesASecondLater) {
  canvas = &platform::GameObject::Create("Canvas");
  auto popup =
      std::make_shared<platform::Prefab>("GDPRPopup", [](platform::Transform* parent) -> platform::GameObject& {
        platform::GameObject& object = platform::GameObject::Create("GDPRPopup", parent);
        auto controller = std::make_shared<platform::AnimatorController>();
        controller->AddTrigger("Close");
        controller->AddState("Shown");
        controller->AddState("Closing");
        controller->AddTransition("Shown", "Closing").If("Close");
        object.AddComponent<platform::Animator>().runtimeAnimatorController = controller;
        object.AddComponent<GDPRPopup>();
        return object;
      });
  AdsCenter::SetCustomGDPR(popup, &canvas->transform());
  AdsCenter& center = Start();
  Network().needsConsent = true;
  Outcome<bool> consent(center.ShowGDPRPopUp(false, "start"));
  GDPRPopup* shown = ShownPopup();
  ASSERT_NE(shown, nullptr);
  platform::Animator* animator = shown->GetComponent<platform::Animator>();
  shown->OnAcceptClick();
  world.Step(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Closing"));
  EXPECT_NE(ShownPopup(), nullptr) << "still there while it closes";
  world.StepSeconds(1.1);
  EXPECT_EQ(ShownPopup(), nullptr);
}
