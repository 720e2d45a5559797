// The puzzle played through a real finger: a piece picked where the finger first lands,
// carried with its grab point under the finger inside the desk's bounds, snapped and locked
// only when let go closer to its place than the snapping distance, the finger ignored while
// the screen fades, and the built-in player putting each document back together.
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "audio/AudioMrg.h"
#include "minigames/puzzle/PuzzleAutoPlayer.h"
#include "platform/device/Haptics.h"
#include "platform/io/Localization.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Text.h"
#include "tests/minigames/puzzle/PuzzleFixture.h"

namespace puzzletest {
namespace {

using platform::HapticImpact;

class PuzzleTest : public PuzzleFixture {
 protected:
  bool Locked(platform::Transform& piece) {
    const auto* collider = piece.GetComponent<platform::Collider2D>();
    return piece.gameObject().tag == "Untagged" && collider && !collider->enabled();
  }
  bool Loose(platform::Transform& piece) {
    for (const auto& part : puzzle->m_parts) {
      if (part.get() == &piece) return true;
    }
    return false;
  }
  int LightHaptics() {
    int n = 0;
    for (HapticImpact impact : world().haptics()) n += impact == HapticImpact::Light ? 1 : 0;
    return n;
  }
};

TEST_F(PuzzleTest, TheBuiltInPlayerPutsEachDocumentBackTogetherAndWinsTheStep) {
  for (const char* document : {"letter", "photo"}) {
    SCOPED_TRACE(document);
    TearDown();
    SetUp();
    content::PuzzleStepParams params;
    params.document = document;
    Start(params);
    auto& player = platform::GameObject::Create("AutoPlayer").AddComponent<PuzzleAutoPlayer>();
    player.minigame = puzzle;
    ASSERT_TRUE(world().world().StepUntil([&] { return !world().results.empty(); }, 600));
    EXPECT_EQ(world().results, std::vector<bool>{true});
    EXPECT_TRUE(puzzle->m_parts.empty());
    EXPECT_EQ(player.moves(), content::PuzzleStep::kPieceCount) << "one carry per piece";
    EXPECT_EQ(LightHaptics(), content::PuzzleStep::kPieceCount) << "felt on picking each piece";
    world().world().StepSeconds(PuzzleMinigameManager::kSnapSeconds + 0.05);
    for (int i = 0; i < content::PuzzleStep::kPieceCount; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Piece(i).localPosition(), glm::vec3(0.0f, 0.0f, PuzzleMinigameManager::kSnappedDepth));
      EXPECT_EQ(Piece(i).localScale(), glm::vec3(1.0f));
      EXPECT_TRUE(Locked(Piece(i)));
    }
  }
}

TEST_F(PuzzleTest, APieceSnapsOnlyWhenLetGoCloserToItsPlaceThanTheSnappingDistance) {
  struct Case {
    const char* name;
    bool widen;  // the snapping distance a hair past the piece's distance, else exactly it
    bool snaps;
  };
  const Case cases[] = {{"at exactly the snapping distance", false, false},
                        {"a hair inside the snapping distance", true, true}};
  Start();
  platform::Transform& piece = Piece(3);
  const glm::vec2 place = XY(piece.parent()->position());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Press(XY(piece.position()));
    MoveTo(place + glm::vec2(0.5f, -0.25f));
    // Its distance from its place counts the lift towards the viewer too.
    const float distance = glm::length(piece.localPosition());
    ASSERT_GT(distance, 0.5f);
    world().settings().snappingDistance = c.widen ? std::nextafter(distance, INFINITY) : distance;
    const glm::vec3 letGo = piece.position();
    Lift();
    EXPECT_EQ(Loose(piece), !c.snaps);
    EXPECT_EQ(Locked(piece), c.snaps);
    if (c.snaps) {
      EXPECT_EQ(piece.localPosition(), glm::vec3(0.0f, 0.0f, PuzzleMinigameManager::kSnappedDepth));
      EXPECT_TRUE(AudioMrg::instance()->IsPlaying("match"));
    } else {
      // It settles where it was let go, back down to the desk.
      EXPECT_EQ(XY(piece.position()), XY(letGo));
      EXPECT_FLOAT_EQ(piece.position().z, letGo.z + PuzzleMinigameManager::kLiftDepth);
      world().world().StepSeconds(PuzzleMinigameManager::kDropSeconds + 0.02);
      EXPECT_EQ(piece.localScale(), glm::vec3(1.0f));
    }
  }
  EXPECT_TRUE(world().results.empty()) << "five pieces are still loose";
}

TEST_F(PuzzleTest, APickedPieceGrowsRisesAndKeepsItsGrabPointUnderTheFinger) {
  Start();
  platform::Transform& piece = Piece(1);
  const glm::vec3 start = piece.position();
  const glm::vec2 grab = XY(start) + glm::vec2(0.3f, -0.2f);
  Press(grab);
  ASSERT_EQ(puzzle->selectedPart(), &piece);
  EXPECT_EQ(world().haptics(), std::vector<HapticImpact>{HapticImpact::Light});
  EXPECT_FLOAT_EQ(piece.position().z, start.z - PuzzleMinigameManager::kLiftDepth);
  MoveTo({0.4f, 1.0f});
  const glm::vec2 held = XY(piece.position()) - glm::vec2(0.4f, 1.0f);
  EXPECT_NEAR(held.x, -0.3f, 1e-4f);
  EXPECT_NEAR(held.y, 0.2f, 1e-4f);
  world().world().StepSeconds(PuzzleMinigameManager::kLiftSeconds + 0.05);
  EXPECT_NEAR(piece.localScale().x, PuzzleMinigameManager::kLiftedScale, 1e-4f);
  EXPECT_FLOAT_EQ(piece.position().z, start.z - PuzzleMinigameManager::kLiftDepth) << "still lifted while held";
}

TEST_F(PuzzleTest, AHeldPieceStaysWithinTheDeskBounds) {
  struct Case {
    const char* name;
    glm::vec2 grab;    // from the piece's centre
    glm::vec2 finger;  // where the finger goes, world units
    int axis;          // the coordinate the bound holds
    float bound;
  };
  const Case cases[] = {
      {"past the right", {0.0f, 0.0f}, {2.8f, 0.5f}, 0, 2.5f},
      {"past the left", {0.0f, 0.0f}, {-2.8f, 0.5f}, 0, -2.5f},
      {"past the top", {0.0f, -0.5f}, {0.0f, 4.95f}, 1, 5.0f},
      {"past the bottom", {0.0f, 0.5f}, {0.0f, -4.95f}, 1, -5.0f},
  };
  Start();
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Transform& piece = Piece(index++);
    Press(XY(piece.position()) + c.grab);
    const float depth = piece.position().z;
    MoveTo(c.finger, 6);
    const glm::vec3 at = piece.position();
    EXPECT_FLOAT_EQ(at[c.axis], c.bound);
    // The other coordinate follows the finger freely, and the depth is kept.
    const int other = 1 - c.axis;
    EXPECT_NEAR(at[other], c.finger[other] - c.grab[other], 1e-4f);
    EXPECT_FLOAT_EQ(at.z, depth);
    Lift();
  }
}

TEST_F(PuzzleTest, ATouchStartedBesideThePiecesPicksNothingUntilTheFingerIsLifted) {
  Start();
  platform::Transform& piece = Piece(2);
  const glm::vec3 start = piece.position();
  Press({0.0f, -1.4f});  // the desk between the document and the pieces
  MoveTo(XY(start));
  MoveTo({0.5f, 1.0f});
  EXPECT_EQ(puzzle->selectedPart(), nullptr);
  EXPECT_EQ(piece.position(), start);
  EXPECT_TRUE(world().haptics().empty());
  Lift();
  Press(XY(start));
  EXPECT_EQ(puzzle->selectedPart(), &piece);
}

TEST_F(PuzzleTest, ASnappedPieceIsLockedInItsPlaceWithASparkle) {
  Start();
  platform::Transform& piece = Piece(0);
  const glm::vec3 place = piece.parent()->position();
  Carry(XY(piece.position()), XY(place) + glm::vec2(0.1f, 0.1f));
  ASSERT_TRUE(Locked(piece));
  EXPECT_EQ(puzzle->m_parts.size(), 5u);
  platform::GameObject* sparkle = platform::GameObject::Find("PartSnapFX(Clone)");
  ASSERT_NE(sparkle, nullptr);
  EXPECT_EQ(sparkle->transform().position(), place);

  Press(XY(place));
  MoveTo({0.0f, -3.0f});
  EXPECT_EQ(puzzle->selectedPart(), nullptr);
  EXPECT_EQ(piece.localPosition(), glm::vec3(0.0f, 0.0f, PuzzleMinigameManager::kSnappedDepth));
  Lift();
}

TEST_F(PuzzleTest, TheFingerIsIgnoredWhileTheScreenFades) {
  Start();
  platform::Transform& piece = Piece(4);
  const glm::vec3 start = piece.position();
  const glm::vec2 home = XY(piece.parent()->position());
  world().StartFade();
  Carry(XY(start), home);
  EXPECT_EQ(piece.position(), start);
  EXPECT_TRUE(Loose(piece));
  world().EndFade();
  Carry(XY(start), home);
  EXPECT_TRUE(Locked(piece));
}

TEST_F(PuzzleTest, TheStepIsAPuzzleWhosePanelOpensItsTitleAndKeepsThePlayerOnIt) {
  Start();
  EXPECT_EQ(puzzle->GetMinigameType(), "Puzzle");
  EXPECT_EQ(puzzle->GetSubmenuType(), Tarvel::UI::TypeKey::Of<PuzzleMinigamePanel>());
  EXPECT_FALSE(panel->OnBackAction());
  RectTransformSizeLerp& bar = *panel->m_titleSizeLerp;
  EXPECT_EQ(bar.currentIndex(), 1);
  EXPECT_EQ(bar.GetComponentInChildren<platform::Text>()->text, platform::Localization::Get("puzzle_title"));
  world().world().StepSeconds(1.0);
  EXPECT_FALSE(bar.IsInLerp());
  EXPECT_TRUE(bar.IsVisible());
}

}  // namespace
}  // namespace puzzletest
