#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

struct Listener {
  std::vector<std::string>* out;
  std::string name;
  void On(int v) { out->push_back(name + std::to_string(v)); }
};

class ListenerComponent : public Behaviour {
 public:
  int calls = 0;
  void On(int) { ++calls; }
};

}  // namespace

TEST(Events, RunInRegistrationOrderAndRemoveTheFirstMatch) {
  std::vector<std::string> out;
  Listener a{&out, "a"}, b{&out, "b"};
  Event<int> e;
  e.Add(&a, &Listener::On);
  e.Add(&b, &Listener::On);
  e.Add(&a, &Listener::On);
  e.Invoke(1);
  e.Remove(&a, &Listener::On);
  e.Invoke(2);
  EXPECT_EQ(out, (std::vector<std::string>{"a1", "b1", "a1", "b2", "a2"}));
}

TEST(Events, ChangesDuringAnInvocationTakeEffectFromTheNextOne) {
  Event<> e;
  std::vector<std::string> out;
  int tokenB = 0;
  e.Add([&] {
    out.push_back("a");
    e.Add([&] { out.push_back("late"); });
    e.Remove(tokenB);
  });
  tokenB = e.Add([&] { out.push_back("b"); });
  e.Invoke();
  EXPECT_EQ(out, (std::vector<std::string>{"a", "b"}));
  out.clear();
  e.Invoke();
  EXPECT_EQ(out, (std::vector<std::string>{"a", "late"}));
}

TEST(Events, HandlerOfADestroyedOwnerIsNeverCalled) {
  support::TestEngine world;
  auto& l = GameObject::Create("L").AddComponent<ListenerComponent>();
  Event<int> e;
  e.Add(&l, &ListenerComponent::On);
  int lambdaCalls = 0;
  e.AddFor(&l, [&](int) { ++lambdaCalls; });
  e.Invoke(0);
  EXPECT_EQ(l.calls, 1);
  Object::Destroy(l.gameObject());
  world.Step();
  e.Invoke(0);  // must not touch the destroyed listener
  EXPECT_EQ(lambdaCalls, 1);
}

TEST(Events, OneShotRunsOnceInOrderAndKeepsRegistrationsMadeWhileRunning) {
  OneShotEvent<> e;
  std::vector<int> out;
  e.Add([&] { out.push_back(1); });
  e.Add([&] {
    out.push_back(2);
    e.Add([&] { out.push_back(3); });
  });
  e.Invoke();
  EXPECT_EQ(out, (std::vector<int>{1, 2}));
  e.Invoke();
  EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
  e.Invoke();
  EXPECT_EQ(out.size(), 3u);
}
