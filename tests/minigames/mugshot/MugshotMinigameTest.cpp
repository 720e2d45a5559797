// The mugshot played through a real finger: swipes that move a strip by one candidate or
// snap it back, the rings the strips are drawn from, the tints, the preview, the start-up
// block and the tutorial, and the built-in player rebuilding the picture.
#include <gtest/gtest.h>

#include <set>

#include "minigames/mugshot/MugshotAutoPlayer.h"
#include "platform/io/Localization.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/minigames/mugshot/MugshotFixture.h"

namespace mugshottest {
namespace {

constexpr float kSpacing = content::MugshotStep::kSpaceBetweenSlides;
// One fifth of the spacing, in pixels of the test screen.
constexpr float kFifthPixels = kSpacing / 5.0f * MugshotFixture::kPixelsPerUnit;

using Picture = MugshotMinigameManager::Picture;

content::MugshotStepRecord Record(MugshotType type, int32_t targetIndex) {
  content::MugshotStepRecord record;
  record.type = type;
  record.targetIndex = targetIndex;
  return record;
}

float LocalX(const platform::MeshRenderer* quad) { return quad->transform().localPosition().x; }

class MugshotTest : public MugshotFixture {
 protected:
  // Gone at the end of the frame, as every destroyed object is.
  void Discard(platform::GameObject& object) {
    platform::Object::Destroy(object);
    world->Step();
  }
  // The candidate `steps` nodes away from the current one (forward is the next).
  Picture Neighbour(int strip, int steps) const {
    const auto* node = mugshot->StripSprites(strip).Find(mugshot->CurrentSprite(strip));
    for (int i = 0; i < steps; ++i) node = node->Next();
    for (int i = 0; i > steps; --i) node = node->Previous();
    return node->Value();
  }
  // The left, centre and right quads of a strip, left to right on the screen.
  std::vector<platform::MeshRenderer*> Quads(int strip) const {
    std::vector<platform::MeshRenderer*> quads =
        mugshot->StripCollider(strip)->GetComponentsInChildren<platform::MeshRenderer>();
    std::sort(quads.begin(), quads.end(), [](auto* a, auto* b) { return LocalX(a) < LocalX(b); });
    return quads;
  }
};

TEST_F(MugshotTest, ReleasedPastAFifthOfTheSpacingTheStripMovesOneCandidateElseItSnapsBack) {
  struct Case {
    const char* name;
    float pixels;
    int steps;  // how the current candidate moves along the ring
  };
  const Case cases[] = {
      {"exactly a fifth right", kFifthPixels, 0},
      {"a pixel past a fifth right", kFifthPixels + 1.0f, -1},
      {"exactly a fifth left", -kFifthPixels, 0},
      {"a pixel past a fifth left", -kFifthPixels - 1.0f, 1},
      {"a short nudge", 10.0f, 0},
  };
  Build(Record(MugshotType::Face, 3));
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Picture expected = Neighbour(0, c.steps);
    Swipe(0, c.pixels);
    EXPECT_EQ(mugshot->CurrentSprite(0), expected);
    EXPECT_EQ(mugshot->CentrePart(0)->material().mainTexture(), expected->texture);
    const auto quads = Quads(0);
    EXPECT_FLOAT_EQ(LocalX(quads[0]), -kSpacing);
    EXPECT_FLOAT_EQ(LocalX(quads[1]), 0.0f);
    EXPECT_FLOAT_EQ(LocalX(quads[2]), kSpacing);
    EXPECT_EQ(quads[1], mugshot->CentrePart(0));
    EXPECT_FALSE(mugshot->isInAnimation());
  }
}

TEST_F(MugshotTest, ADragIsClampedToOneSpacingAndMovesTheStripByOneCandidateAtMost) {
  Build(Record(MugshotType::Weapon, 10));
  Start();
  const Picture next = Neighbour(1, 1);
  Hold(1, -3.0f * kSpacing * kPixelsPerUnit, 6);
  EXPECT_FLOAT_EQ(LocalX(mugshot->CentrePart(1)), -kSpacing);
  Lift();
  EXPECT_EQ(mugshot->CurrentSprite(1), next);
  EXPECT_FLOAT_EQ(LocalX(mugshot->CentrePart(1)), 0.0f);
}

TEST_F(MugshotTest, TheMiddleStripMayStartOnTheTargetTheOtherFourNever) {
  int middleOnTarget = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    Build(Record(MugshotType::Fingerprint, 2));
    Init(seed);
    for (int strip : {0, 1, 3, 4}) EXPECT_NE(mugshot->CurrentSprite(strip), mugshot->m_targetSprite);
    if (mugshot->CurrentSprite(2) == mugshot->m_targetSprite) ++middleOnTarget;
    Discard(mugshot->gameObject());
  }
  // One start in five on average; never would mean the middle strip skips the target too.
  EXPECT_GT(middleOnTarget, 0);
  EXPECT_LT(middleOnTarget, 60);
}

TEST_F(MugshotTest, EveryRingHoldsTheTargetAndFourOtherDistinctPicturesSoFiveSwipesComeBack) {
  for (MugshotType type : {MugshotType::Face, MugshotType::Weapon, MugshotType::DNA, MugshotType::Fingerprint}) {
    SCOPED_TRACE(MugshotTypeName(type));
    Build(Record(type, 1));
    Start();
    for (int strip = 0; strip < MugshotMinigameManager::kStripCount; ++strip) {
      const auto& ring = mugshot->StripSprites(strip);
      ASSERT_EQ(ring.Count(), 5);
      EXPECT_EQ(ring.First()->Value(), mugshot->m_targetSprite);
      const std::set<Picture> distinct(ring.begin(), ring.end());
      EXPECT_EQ(distinct.size(), 5u);
      EXPECT_EQ(distinct.count(nullptr), 0u);
    }
    const Picture start = mugshot->CurrentSprite(4);
    for (int i = 0; i < 5; ++i) Swipe(4, -200.0f);
    EXPECT_EQ(mugshot->CurrentSprite(4), start);
    Discard(mugshot->gameObject());
  }
}

TEST_F(MugshotTest, ACatalogueTooSmallForTheOtherPartsFillsWhatItCanInsteadOfDrawingForEver) {
  content::MugshotStepRecord record = Record(MugshotType::DNA, 0);
  record.otherPartCount = 12;  // the DNA catalogue holds the target and nine others
  Build(record);
  Start();
  EXPECT_EQ(mugshot->StripSprites(0).Count(), 10);
  EXPECT_TRUE(world->logs().Contains("Mugshot: the catalogue holds too few pictures for 12 other parts"));
}

TEST_F(MugshotTest, FingerprintQuadsShowingTheTargetAreTintedGoodWhereverTheyAre) {
  Build(Record(MugshotType::Fingerprint, 5));
  Start();
  const platform::Color good = mugshot->m_fingerprintGoodColor;
  const platform::Color plain = mugshot->m_mugShotColors[static_cast<size_t>(MugshotType::Fingerprint)];
  // Walk the top strip round its ring: the target passes the right, the centre and the left.
  std::set<int> placesSeen;
  for (int i = 0; i < 5; ++i) {
    const auto quads = Quads(0);
    const Picture shown[] = {Neighbour(0, -1), mugshot->CurrentSprite(0), Neighbour(0, 1)};
    for (int q = 0; q < 3; ++q) {
      const bool target = shown[q] == mugshot->m_targetSprite;
      if (target) placesSeen.insert(q);
      EXPECT_EQ(quads[static_cast<size_t>(q)]->material().color(), target ? good : plain) << "quad " << q;
    }
    Swipe(0, -200.0f);
  }
  EXPECT_EQ(placesSeen, (std::set<int>{0, 1, 2}));
}

TEST_F(MugshotTest, OtherTypesKeepTheirStripTintOnTheTarget) {
  Build(Record(MugshotType::DNA, 5));
  Start();
  Solve(0);
  EXPECT_EQ(mugshot->CentrePart(0)->material().color(),
            mugshot->m_mugShotColors[static_cast<size_t>(MugshotType::DNA)]);
}

TEST_F(MugshotTest, ThePreviewDarkensTheStripsTheStepHidesAndShowsAllWithFewerThanFiveEntries) {
  struct Case {
    const char* name;
    std::vector<bool> activeParts;
    std::vector<bool> shown;
  };
  const Case cases[] = {
      {"five entries", {true, false, true, true, false}, {true, false, true, true, false}},
      {"four entries", {false, false, false, false}, {true, true, true, true, true}},
      {"none", {}, {true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    content::MugshotStepRecord record = Record(MugshotType::Face, 7);
    record.activeParts = c.activeParts;
    Build(record);
    Init();
    const auto images = panel->CluePartImages();
    for (size_t i = 0; i < images.size(); ++i) {
      EXPECT_EQ(images[i]->color, c.shown[i] ? platform::Color::White() : MugshotMinigamePanel::kHiddenPartColor)
          << "strip " << i;
      EXPECT_EQ(images[i]->sprite->texture, mugshot->m_targetSprite->texture);
    }
    Discard(mugshot->gameObject());
  }
}

TEST_F(MugshotTest, TheObjectiveIsTheTypesTextInCapitalsAndNoneForAWeapon) {
  struct Case {
    MugshotType type;
    std::string term;
  };
  for (const Case& c :
       {Case{MugshotType::Face, "mugshot_objective_face"}, Case{MugshotType::DNA, "mugshot_objective_dna"},
        Case{MugshotType::Fingerprint, "mugshot_objective_fingerprint"}, Case{MugshotType::Weapon, ""}}) {
    SCOPED_TRACE(MugshotTypeName(c.type));
    Build(Record(c.type, 0));
    Init();
    const std::string expected = c.term.empty() ? "" : platform::Localization::Get(c.term);
    if (!c.term.empty()) {
      EXPECT_NE(expected, c.term) << "no text for the term";
    }
    std::string upper = expected;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(panel->m_objectiveText->text, upper);
    EXPECT_EQ(mugshot->GetMinigameType(), "Mugshot_" + MugshotTypeName(c.type));
    Discard(mugshot->gameObject());
  }
}

TEST_F(MugshotTest, TouchesInTheFirstSixTenthsOfASecondDoNothingNotEvenHideTheTutorial) {
  Build(Record(MugshotType::Face, 3));
  Init();
  const Picture start = mugshot->CurrentSprite(0);
  Swipe(0, -200.0f);  // down, moved and up within 0.45 s of the start
  EXPECT_TRUE(mugshot->inTuto());
  EXPECT_EQ(mugshot->CurrentSprite(0), start);
  EXPECT_FLOAT_EQ(LocalX(mugshot->CentrePart(0)), 0.0f);
  world->StepSeconds(0.3);
  Swipe(0, -200.0f);
  EXPECT_FALSE(mugshot->inTuto());
  EXPECT_EQ(mugshot->CurrentSprite(0), Neighbour(0, 0));
  EXPECT_NE(mugshot->CurrentSprite(0), start);
}

TEST_F(MugshotTest, SwipesDuringAFadeAreIgnored) {
  Build(Record(MugshotType::Face, 3));
  Start();
  const Picture start = mugshot->CurrentSprite(2);
  FXManager::IsFading = true;
  Swipe(2, -200.0f);
  EXPECT_EQ(mugshot->CurrentSprite(2), start);
  EXPECT_TRUE(mugshot->inTuto());
  FXManager::IsFading = false;
  Swipe(2, -200.0f);
  EXPECT_NE(mugshot->CurrentSprite(2), start);
}

TEST_F(MugshotTest, ATouchOutsideTheStripsMovesNothing) {
  Build(Record(MugshotType::Face, 3));
  Start();
  std::vector<Picture> before;
  for (int i = 0; i < 5; ++i) before.push_back(mugshot->CurrentSprite(i));
  const glm::vec2 below = ScreenOf({0.0f, -4.5f});
  finger->Drag(below, below + glm::vec2(-300.0f, 0.0f), 5);
  world->StepSeconds(0.5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(mugshot->CurrentSprite(i), before[static_cast<size_t>(i)]);
  EXPECT_FALSE(mugshot->isInAnimation());
}

TEST_F(MugshotTest, EachMoveBuzzesLightlyAndTheLastOneWinsAtOnceWithoutAFinalPicture) {
  Build(Record(MugshotType::Face, 3));
  Start(4);
  for (int strip = 0; strip < 5; ++strip) Solve(strip);
  EXPECT_TRUE(*Level::minigameFinished);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(mugshot->m_faceFoundFX->activeSelf());
  EXPECT_TRUE(mugshot->isInAnimation());
  ASSERT_FALSE(Haptics().empty());
  for (platform::HapticImpact impact : Haptics()) EXPECT_EQ(impact, platform::HapticImpact::Light);
  // Solved for good: a later swipe moves nothing.
  Swipe(0, -200.0f);
  EXPECT_EQ(mugshot->CurrentSprite(0), mugshot->m_targetSprite);
}

TEST_F(MugshotTest, WithAFinalPictureTheStripsFlipAndTheStepEndsAfterOnePointTwoSeconds) {
  content::MugshotStepRecord record = Record(MugshotType::Face, 3);
  record.finalFace = true;
  Build(record);
  Start(4);
  const platform::Camera* eye = platform::Camera::main();
  platform::MeshRenderer& face = *mugshot->m_finalFaceRenderer;
  EXPECT_TRUE(face.ShowsBackTo(eye)) << "the finished picture waits turned away";
  for (int strip = 0; strip < 4; ++strip) Solve(strip);
  while (Neighbour(4, 1) != mugshot->m_targetSprite) Swipe(4, -200.0f);
  // The last swipe: lifted, the 0.25 s slide, then the flip over 1 s and the finish after 1.2 s.
  Hold(4, -200.0f);
  finger->Up(held);
  ASSERT_TRUE(world->StepUntil([] { return *Level::minigameFinished; }, 60));
  world->StepSeconds(1.1);
  EXPECT_TRUE(results.empty());
  for (int strip = 0; strip < 5; ++strip) {
    EXPECT_NEAR(std::abs(mugshot->CentrePart(strip)->transform().localEulerAngles().y), 180.0f, 0.5f);
    EXPECT_TRUE(mugshot->CentrePart(strip)->ShowsBackTo(eye)) << "strip " << strip << " has turned away";
  }
  EXPECT_FALSE(face.ShowsBackTo(eye)) << "the finished picture faces the player";
  world->StepSeconds(0.15);
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(MugshotTest, TheSwipeHintShowsAfterTwoSecondsAndComesBackAfterTenIdleSeconds) {
  Build(Record(MugshotType::Face, 3));
  Init();
  platform::GameObject& hint = *panel->m_swipeGuide;
  EXPECT_FALSE(hint.activeSelf());
  world->StepSeconds(2.0);
  EXPECT_TRUE(hint.activeSelf());
  Swipe(1, -200.0f);
  EXPECT_FALSE(hint.activeSelf());
  EXPECT_FALSE(mugshot->inTuto());
  world->StepSeconds(9.0);
  EXPECT_FALSE(hint.activeSelf());
  world->StepSeconds(1.5);
  EXPECT_TRUE(hint.activeSelf());
  EXPECT_TRUE(mugshot->inTuto());
  // Leaving the step hides the tutorial object.
  mugshot->gameObject().SetActive(false);
  EXPECT_FALSE(mugshot->guide->activeSelf());
}

TEST_F(MugshotTest, TheBuiltInPlayerRebuildsEveryTypeWithARealFinger) {
  for (MugshotType type : {MugshotType::Face, MugshotType::Weapon, MugshotType::DNA, MugshotType::Fingerprint}) {
    SCOPED_TRACE(MugshotTypeName(type));
    results.clear();
    Level::minigameFinished = false;
    Build(Record(type, 6));
    auto& player = platform::GameObject::Create("AutoPlayer").AddComponent<MugshotAutoPlayer>();
    player.minigame = mugshot;
    Init(11);
    ASSERT_TRUE(world->StepUntil([&] { return !results.empty(); }, 3000));
    EXPECT_EQ(results, std::vector<bool>{true});
    for (int strip = 0; strip < 5; ++strip) EXPECT_EQ(mugshot->CurrentSprite(strip), mugshot->m_targetSprite);
    // Never more than two swipes a strip: it goes the short way round a ring of five.
    EXPECT_LE(player.swipes(), 10);
    EXPECT_EQ(mugshot->GetSuspectSprite(), mugshot->m_targetSprite);
    Discard(player.gameObject());
    Discard(mugshot->gameObject());
  }
}

}  // namespace
}  // namespace mugshottest
