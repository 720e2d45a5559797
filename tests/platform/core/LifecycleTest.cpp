#include <gtest/gtest.h>

#include <functional>

#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "support/Recorder.h"
#include "support/TestEngine.h"

using platform::GameObject;
using support::Recorder;

namespace {

Recorder& AddRecorder(GameObject& go, std::vector<std::string>& journal, const std::string& label) {
  auto& r = go.AddComponent<Recorder>();
  r.journal = &journal;
  r.label = label;
  return r;
}

// The journal's Update lines, in order.
std::vector<std::string> Updates(const std::vector<std::string>& journal) {
  std::vector<std::string> updates;
  for (const std::string& line : journal)
    if (line.ends_with(".Update")) updates.push_back(line);
  return updates;
}

// Builds recorders inside a build scope, as content does, so the journal is set before Awake.
struct Built {
  std::vector<std::string> journal;
};

}  // namespace

TEST(Lifecycle, ActiveObjectWakesEachComponentInAddOrderThenStartsNextFrame) {
  Built b;  // outlives the world, whose teardown still reports to it
  support::TestEngine world;
  {
    platform::BuildScope scope;
    auto& go = GameObject::Create("Hero");
    AddRecorder(go, b.journal, "A");
    AddRecorder(go, b.journal, "B");
    EXPECT_TRUE(b.journal.empty()) << "hooks wait for the build to finish";
  }
  EXPECT_EQ(b.journal, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  b.journal.clear();
  world.Step();
  EXPECT_EQ(b.journal,
            (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsInTheFollowingFrame) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports to it
  support::TestEngine world;
  auto& go = GameObject::Create("Late");
  world.Step();
  {
    platform::BuildScope scope;  // lets the test set the journal before Awake
    AddRecorder(go, journal, "X");
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"X.Awake", "X.OnEnable"}));
  journal.clear();
  world.Step();
  EXPECT_EQ(journal.front(), "X.Start");
}

TEST(Lifecycle, InactiveObjectWakesAtFirstActivation) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports to it
  support::TestEngine world;
  auto& go = GameObject::Create("Sleeper");
  go.SetActive(false);
  AddRecorder(go, journal, "S");
  world.Step(3);
  EXPECT_TRUE(journal.empty());
  go.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"S.Awake", "S.OnEnable"}));
}

TEST(Lifecycle, DeactivatingParentDisablesEnabledDescendantsOnly) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports to it
  support::TestEngine world;
  auto& parent = GameObject::Create("Parent");
  auto& child = GameObject::Create("Child", &parent.transform());
  auto& p = AddRecorder(parent, journal, "P");
  AddRecorder(child, journal, "C");
  auto& off = AddRecorder(child, journal, "Off");
  off.SetEnabled(false);
  world.Step();
  journal.clear();
  parent.SetActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"P.OnDisable", "C.OnDisable"}));
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  journal.clear();
  world.Step();
  EXPECT_TRUE(journal.empty()) << "inactive objects are not updated";
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"P.OnEnable", "C.OnEnable"}));
  (void)p;
}

TEST(Lifecycle, AChildSwitchingItsParentOffWhileWakingLeavesTheLaterChildrenAsleep) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports to it
  support::TestEngine world;
  auto& parent = GameObject::Create("Parent");
  parent.SetActive(false);
  auto& first = GameObject::Create("First", &parent.transform());
  auto& second = GameObject::Create("Second", &parent.transform());
  AddRecorder(first, journal, "First").actions["OnEnable"] = [&parent] { parent.SetActive(false); };
  AddRecorder(second, journal, "Second");
  parent.SetActive(true);
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"First.Awake", "First.OnEnable", "First.OnDisable"}));
  EXPECT_FALSE(parent.activeSelf());
  EXPECT_FALSE(second.activeInHierarchy());
  EXPECT_TRUE(second.activeSelf());
}

TEST(Lifecycle, UpdateRunsInEnableOrder) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports to it
  support::TestEngine world;
  auto& go = GameObject::Create("Order");
  auto& a = AddRecorder(go, journal, "A");
  AddRecorder(go, journal, "B");
  world.Step();
  a.SetEnabled(false);
  a.SetEnabled(true);  // A is now enabled after B
  journal.clear();
  world.Step();
  EXPECT_EQ(Updates(journal), (std::vector<std::string>{"B.Update", "A.Update"}));
}

TEST(Lifecycle, ABehaviourSwitchedOffEarlierInAPassMissesThatPassAndOneSwitchedBackOnDoesNot) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports to it
  support::TestEngine world;
  auto& go = GameObject::Create("Pass");
  auto& a = AddRecorder(go, journal, "A");
  auto& b = AddRecorder(go, journal, "B");
  auto& c = AddRecorder(GameObject::Create("Other"), journal, "C");
  auto& d = AddRecorder(go, journal, "D");
  world.Step();
  a.actions["Update"] = [&] {
    b.SetEnabled(false);
    c.gameObject().SetActive(false);
    d.SetEnabled(false);
    d.SetEnabled(true);  // back on: now after everything else, and still in this pass
  };
  journal.clear();
  world.Step();
  EXPECT_EQ(Updates(journal), (std::vector<std::string>{"A.Update", "D.Update"}));
}

TEST(Lifecycle, DestroyIsDeferredToEndOfFrameChildrenFirstAndHandlesReadEmpty) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports to it
  support::TestEngine world;
  auto& parent = GameObject::Create("Parent");
  auto& child = GameObject::Create("Child", &parent.transform());
  AddRecorder(parent, journal, "P");
  AddRecorder(child, journal, "C");
  platform::Ref<GameObject> parentRef(parent);
  platform::Ref<Recorder> childRecorder(child.GetComponent<Recorder>());
  world.Step();
  journal.clear();
  platform::Object::Destroy(parent);
  EXPECT_TRUE(parentRef) << "still there until the end of the frame";
  EXPECT_TRUE(journal.empty());
  world.Step();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRecorder);
  std::vector<std::string> teardown;
  for (auto& j : journal)
    if (j.ends_with("OnDisable") || j.ends_with("OnDestroy")) teardown.push_back(j);
  EXPECT_EQ(teardown, (std::vector<std::string>{"C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy"}));
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports to it
  support::TestEngine world;
  auto& go = GameObject::Create("Keep");
  auto& r = AddRecorder(go, journal, "R");
  platform::Ref<Recorder> ref(r);
  platform::Object::Destroy(r);
  world.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(go.IsAlive());
}

namespace {

std::vector<std::string> Destroys(const std::vector<std::string>& journal) {
  std::vector<std::string> out;
  for (auto& j : journal)
    if (j.ends_with("OnDestroy")) out.push_back(j);
  return out;
}

}  // namespace

// An object destroyed during a destruction, whether it is already going with its parent or is
// the behaviour being destroyed, is destroyed once and leaves nothing behind in the queue.
TEST(Lifecycle, DestroyingFromOnDestroyWhatIsAlreadyGoingIsSafe) {
  struct Case {
    const char* what;
    std::function<void(std::vector<std::string>& journal)> start;
    std::vector<std::string> destroyed;
    size_t objectsLeft;
  };
  const std::vector<Case> cases = {
      {"a parent destroys its own child",
       [](std::vector<std::string>& journal) {
         auto& parent = GameObject::Create("Parent");
         auto& child = GameObject::Create("Child", &parent.transform());
         AddRecorder(child, journal, "C");
         AddRecorder(parent, journal, "P").actions["OnDestroy"] = [&child] { platform::Object::Destroy(child); };
         platform::Object::Destroy(parent);
       },
       {"C.OnDestroy", "P.OnDestroy"},
       0},
      {"a behaviour destroys itself while its object goes",
       [](std::vector<std::string>& journal) {
         auto& go = GameObject::Create("Self");
         auto& r = AddRecorder(go, journal, "S");
         r.actions["OnDestroy"] = [&r] { platform::Object::Destroy(&r); };
         platform::Object::Destroy(go);
       },
       {"S.OnDestroy"},
       0},
      {"a behaviour destroys itself while it alone goes",
       [](std::vector<std::string>& journal) {
         auto& go = GameObject::Create("Keeper");
         auto& r = AddRecorder(go, journal, "S");
         r.actions["OnDestroy"] = [&r] { platform::Object::Destroy(&r); };
         platform::Object::Destroy(r);
       },
       {"S.OnDestroy"},
       1},
      {"a child going with its parent destroys its own object",
       [](std::vector<std::string>& journal) {
         auto& parent = GameObject::Create("Parent");
         auto& child = GameObject::Create("Child", &parent.transform());
         AddRecorder(parent, journal, "P");
         AddRecorder(child, journal, "C").actions["OnDestroy"] = [&child] { platform::Object::Destroy(child); };
         platform::Object::Destroy(parent);
       },
       {"C.OnDestroy", "P.OnDestroy"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> journal;  // outlives the world, whose teardown still reports to it
    support::TestEngine world;
    size_t before = world.engine().world().objectCount();
    c.start(journal);
    world.Step(2);
    EXPECT_EQ(Destroys(journal), c.destroyed);
    EXPECT_EQ(world.engine().world().objectCount(), before + c.objectsLeft);
  }
}

TEST(Lifecycle, FindsByPathAndComponentsInHierarchyOrder) {
  std::vector<std::string> journal;
  support::TestEngine world;
  auto& root = GameObject::Create("MugshotParent");
  auto& tuto = GameObject::Create("Tuto", &root.transform());
  auto& swipe = GameObject::Create("Swipe", &tuto.transform());
  auto& other = GameObject::Create("Other", &root.transform());
  auto& r1 = AddRecorder(swipe, journal, "1");
  auto& r2 = AddRecorder(other, journal, "2");
  EXPECT_EQ(root.transform().Find("Tuto/Swipe"), &swipe.transform());
  EXPECT_EQ(root.transform().Find("Tuto/Nope"), nullptr);
  EXPECT_EQ(GameObject::Find("MugshotParent/Tuto/Swipe"), &swipe);
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{&r1, &r2}));
  tuto.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &r2);
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 2u);
  EXPECT_EQ(root.transform().Find("Tuto/Swipe"), &swipe.transform()) << "a path finds inactive objects too";
}

TEST(Lifecycle, PauseAndQuitReachActiveBehaviours) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports to it
  support::TestEngine world;
  auto& go = GameObject::Create("App");
  AddRecorder(go, journal, "A");
  journal.clear();
  world.engine().SetPaused(true);
  world.engine().SetPaused(false);
  world.engine().Quit();
  world.engine().Quit();
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Pause", "A.Resume", "A.Quit"}));
  EXPECT_TRUE(world.engine().quitRequested());
}

TEST(Transform, ParentingKeepsWorldPositionAndEulerOrderIsZXY) {
  support::TestEngine world;
  auto& parent = GameObject::Create("P");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  auto& child = GameObject::Create("C");
  child.transform().SetPosition({12, 4, 0});
  child.transform().SetParent(&parent.transform());
  EXPECT_NEAR(child.transform().localPosition().x, 1.0f, 1e-5);
  EXPECT_NEAR(child.transform().localPosition().y, 2.0f, 1e-5);
  EXPECT_NEAR(child.transform().position().x, 12.0f, 1e-5);
  child.transform().SetLocalEulerAngles({0, 0, 90});
  glm::vec3 right = child.transform().right();
  EXPECT_NEAR(right.y, 1.0f, 1e-5);
  glm::vec3 e = platform::Transform::QuatToEuler(platform::Transform::EulerToQuat({30, 45, 60}));
  EXPECT_NEAR(e.x, 30, 1e-3);
  EXPECT_NEAR(e.y, 45, 1e-3);
  EXPECT_NEAR(e.z, 60, 1e-3);
}
