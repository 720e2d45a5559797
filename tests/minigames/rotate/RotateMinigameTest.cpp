// The rotate minigame played through a real finger: each frame's drag turns the glass about
// the pivot's axes while the pivot stays at rest, the trace counts as found only once it has
// faced the camera with nothing in between for 0.2 s, then it pulses green, the close-up
// camera zooms onto it and the step is won 3.4 s after the find began; the finger does
// nothing once the trace is found or while the screen fades; and the built-in player finds
// the trace however the glass starts.
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "minigames/rotate/RotateAutoPlayer.h"
#include "platform/core/Utf8.h"
#include "platform/io/Localization.h"
#include "platform/render/Camera.h"
#include "platform/render/MaterialRenderer.h"
#include "tests/minigames/rotate/RotateFixture.h"

namespace rotatetest {
namespace {

// The angle between two rotations, in degrees.
float Apart(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}
glm::quat Euler(glm::vec3 degrees) { return glm::quat(glm::radians(degrees)); }

class RotateTest : public RotateFixture {
 protected:
  // The glass turned from hidden (the trace at the back) to facing the camera in one frame.
  static content::RotateStepParams TraceBehind() {
    content::RotateStepParams params;
    params.startRotation = {0.0f, 120.0f, 0.0f};
    return params;
  }
  platform::Camera& closeUp() { return *rotate->m_Camera->GetComponent<platform::Camera>(); }
};

TEST_F(RotateTest, TheBuiltInPlayerTurnsTheTraceToTheCameraHoweverTheGlassStands) {
  struct Case {
    const char* name;
    EvidenceType type;
    const char* trace;
    glm::vec3 start;
  };
  const Case cases[] = {
      {"fingerprint behind, tilted", EvidenceType::Fingerprint, "fingerprint_03", {20.0f, 150.0f, 0.0f}},
      {"DNA on the left, tipped back", EvidenceType::DNA, "clues/blood_drop", {-35.0f, -100.0f, 0.0f}},
      {"fingerprint right at the back", EvidenceType::Fingerprint, "fingerprint_07", {0.0f, 180.0f, 10.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    content::RotateStepParams params;
    params.evidenceType = c.type;
    params.trace = c.trace;
    params.startRotation = c.start;
    Start(params);
    auto& player = platform::GameObject::Create("AutoPlayer").AddComponent<RotateAutoPlayer>();
    player.minigame = rotate;
    ASSERT_TRUE(world().world().StepUntil([&] { return rotate->founded(); }, 600));
    EXPECT_GE(player.presses(), 1);
    ASSERT_TRUE(world().world().StepUntil([&] { return !world().results.empty(); }, 300));
    EXPECT_EQ(world().results, std::vector<bool>{true});
    // The camera ended on the trace.
    const glm::vec3 toTrace =
        glm::normalize(rotate->m_Fingerprint->transform().position() - closeUp().transform().position());
    EXPECT_GT(glm::dot(closeUp().transform().forward(), toTrace), 0.9999f);
  }
}

TEST_F(RotateTest, EachFramesDragTurnsTheGlassAboutThePivotsAxesAndThePivotStaysAtRest) {
  struct Case {
    const char* name;
    glm::vec2 drag;  // pointer units in one frame
    glm::vec3 turn;  // the turn it gives about the pivot's axes, degrees
  };
  const Case cases[] = {
      {"to the right", {1.0f, 0.0f}, {0.0f, -45.0f, 0.0f}},
      {"up", {0.0f, 1.0f}, {45.0f, 0.0f, 0.0f}},
      {"down and to the left", {-0.5f, -0.5f}, {-22.5f, 22.5f, 0.0f}},
  };
  content::RotateStepParams params;
  params.startRotation = {0.0f, 150.0f, 0.0f};
  Start(params);
  Press();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const glm::quat before = glass().rotation();
    DragBy(c.drag);
    EXPECT_LT(Apart(glass().rotation(), Euler(c.turn) * before), 0.01f);
    EXPECT_LT(Apart(pivot().localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 0.001f);
  }
  // A finger held still turns nothing.
  const glm::quat held = glass().rotation();
  world().world().Step(3);
  EXPECT_LT(Apart(glass().rotation(), held), 0.001f);
}

TEST_F(RotateTest, ATraceHiddenAgainWithinAFifthOfASecondIsNotFoundAfterThatTheFindIsFinal) {
  Start(TraceBehind());
  const float toCamera = UnitsFor(120.0f);
  Press();
  DragBy({toCamera, 0.0f});
  ASSERT_TRUE(rotate->inTimer()) << "the trace faces the camera with nothing in between";
  world().world().StepSeconds(0.1);
  DragBy({-toCamera, 0.0f});  // behind the glass again
  EXPECT_FALSE(rotate->inTimer());
  world().world().StepSeconds(0.3);
  EXPECT_FALSE(rotate->founded());

  DragBy({toCamera, 0.0f});
  ASSERT_TRUE(rotate->inTimer());
  world().world().StepSeconds(RotateMinigameManager::kConfirmSeconds + 0.05);
  ASSERT_TRUE(rotate->founded());
  // Dragging does nothing now, and hiding the trace no longer counts.
  const glm::quat found = glass().rotation();
  DragBy({-toCamera, 0.0f});
  EXPECT_LT(Apart(glass().rotation(), found), 0.001f);
  EXPECT_TRUE(rotate->founded());
  Lift();
}

TEST_F(RotateTest, ATraceInPlainSightButTurnedAsideIsNotFoundUntilItFacesTheCamera) {
  content::RotateStepParams params;
  params.startRotation = {0.0f, 60.0f, 0.0f};  // on the front half, facing off to the side
  Start(params);
  world().world().StepSeconds(0.5);
  EXPECT_FALSE(rotate->inTimer());
  Press();
  DragBy({UnitsFor(60.0f), 0.0f});
  EXPECT_TRUE(rotate->inTimer());
  Lift();
}

TEST_F(RotateTest, TheFoundTracePulsesGreenTheCameraZoomsAndTheStepIsWon3Point4SecondsAfterTheFind) {
  Start(TraceBehind());
  auto* trace = rotate->m_Fingerprint->GetComponent<platform::MaterialRenderer>();
  const glm::vec3 traceScale = rotate->m_Fingerprint->transform().localScale();
  const float fieldOfView = closeUp().fieldOfView;
  Press();
  DragBy({UnitsFor(120.0f), 0.0f});
  ASSERT_TRUE(rotate->inTimer());
  Lift();
  // The find began this frame: 0.2 s in sight, 0.2 s of pulse, 3 s of zoom.
  world().world().StepSeconds(0.2 + 0.4 - 1.0 / 60.0);
  ASSERT_TRUE(rotate->founded());
  EXPECT_NEAR(rotate->m_Fingerprint->transform().localScale().x, traceScale.x * RotateMinigameManager::kPulseScale,
              0.02f)
      << "at the top of its first swell";
  const platform::Color green = trace->material().color();
  EXPECT_NEAR(green.r, 0.0f, 0.02f);
  EXPECT_NEAR(green.g, 0.98f, 0.02f);
  EXPECT_NEAR(green.b, 0.0f, 0.02f);
  EXPECT_FLOAT_EQ(green.a, 1.0f);
  EXPECT_LT(closeUp().fieldOfView, fieldOfView);
  world().world().StepSeconds(1.0);
  EXPECT_FLOAT_EQ(closeUp().fieldOfView, RotateMinigameManager::kZoomFieldOfView);

  world().world().StepSeconds(3.4 - 1.6 - 0.05);
  EXPECT_TRUE(world().results.empty());
  world().world().StepSeconds(0.1);
  EXPECT_EQ(world().results, std::vector<bool>{true});
}

TEST_F(RotateTest, TheDragHintShowsAtTheStartAndGoesAtTheFirstDrag) {
  Start();
  ASSERT_NE(rotate->m_Tuto.get(), nullptr);
  EXPECT_TRUE(rotate->m_Tuto->activeSelf());
  Press();
  EXPECT_FALSE(rotate->m_Tuto->activeSelf());
}

TEST_F(RotateTest, TheFingerIsIgnoredWhileTheScreenFades) {
  Start(TraceBehind());
  const glm::quat start = glass().rotation();
  world().StartFade();
  Press();
  DragBy({UnitsFor(120.0f), 0.0f});
  EXPECT_LT(Apart(glass().rotation(), start), 0.001f);
  EXPECT_FALSE(rotate->inTimer());
  Lift();
  world().EndFade();
  Press();
  DragBy({UnitsFor(120.0f), 0.0f});
  EXPECT_TRUE(rotate->inTimer());
}

TEST_F(RotateTest, TheObjectiveNamesTheTraceInCapitalsOnTheTitleBar) {
  struct Case {
    const char* name;
    EvidenceType type;
    std::string term;  // empty: no objective
  };
  const Case cases[] = {{"fingerprint", EvidenceType::Fingerprint, "rotate_find_fingerprint"},
                        {"DNA", EvidenceType::DNA, "rotate_find_dna"},
                        {"a value of no kind", static_cast<EvidenceType>(7), ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    content::RotateStepParams params;
    params.evidenceType = c.type;
    Start(params);
    const std::string expected = c.term.empty() ? "" : platform::Utf8::ToUpper(platform::Localization::Get(c.term));
    EXPECT_EQ(panel->m_objectiveText->text, expected);
    EXPECT_EQ(panel->m_titleSizeLerp->currentIndex(), 1);
    EXPECT_FALSE(panel->OnBackAction());
    EXPECT_EQ(rotate->GetMinigameType(), "Rotate");
    EXPECT_EQ(rotate->GetSubmenuType(), Tarvel::UI::TypeKey::Of<RotateMinigamePanel>());
  }
}

}  // namespace
}  // namespace rotatetest
