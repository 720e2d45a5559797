/*
 * Runs sequences of actions, delays and waits frame by frame and checks when each step happens,
 * how passes repeat and what ends a run. A sequence is filled with steps, started, and then driven
 * by stepping the test world, since its runs live on the main-thread executor. Many tests journal
 * entries such as "a@0", the step's name and the frame it ran in, so the expected lists fix timing
 * as well as order.
 */
#include "services/Sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "services/MainThreadExecutor.h"
#include "support/TestWorld.h"

using Brannock::Services::DevTools::Sequence;
using platform::Time;

namespace {

class SequenceTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the world, whose teardown may still write to it
  support::TestWorld world;

  // Notes the step with the frame it runs in.
  Sequence::Action Note(const std::string& what) {
    // The frame is read when the step runs, not when it is added; the name is copied, but the
    // journal is reached through the fixture.
    return [this, what] { journal.push_back(what + "@" + std::to_string(Time::frameCount())); };
  }
};

// Holds the journal by reference across its wait, so the journal must outlive the routine, as the
// fixture's member does.
platform::Coroutine TwoFrameRoutine(std::vector<std::string>& journal) {
  journal.push_back("routine in@" + std::to_string(Time::frameCount()));
  co_await platform::WaitForFrames{2};
  journal.push_back("routine out@" + std::to_string(Time::frameCount()));
}

}  // namespace

TEST_F(SequenceTest, ARunOncePassesItsStepsInOrderAndEnds) {
  auto sequence = Sequence::Create();
  sequence->AddAction(Note("a")).AddAction([this] { return TwoFrameRoutine(journal); }).AddAction(Note("b"));
  EXPECT_FALSE(sequence->IsRunning());
  sequence->RunRepeat(1, 0, 0);
  EXPECT_TRUE(sequence->IsRunning());
  world.Step(10);
  // Each action is followed by one frame; the routine runs to its end.
  EXPECT_EQ(journal, (std::vector<std::string>{"a@0", "routine in@1", "routine out@3", "b@3"}));
  EXPECT_FALSE(sequence->IsRunning());
}

TEST_F(SequenceTest, RunRepeatWhileRunningIsIgnored) {
  auto sequence = Sequence::Create();
  sequence->AddAction(Note("step")).AddFrameDelay(3);
  sequence->RunRepeat(1, 0, 0);
  world.Step();
  sequence->RunRepeat(5, 0, 0);
  sequence->Run(0);
  world.Step(20);
  // Had either extra start been taken up, more entries would have appeared within these twenty
  // frames.
  EXPECT_EQ(journal, (std::vector<std::string>{"step@0"}));
  sequence->Run(0);  // over: it may run again
  world.Step(20);
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(SequenceTest, RunsStartOnAHiddenExecutorMadeForThem) {
  EXPECT_FALSE(MainThreadExecutor::instance->get());
  Sequence::Create()->AddAction(Note("x")).Run(0);
  ASSERT_TRUE(MainThreadExecutor::instance->get());
  EXPECT_EQ(MainThreadExecutor::instance->get()->gameObject().name, "MainThreadExecuter");
  // No step has been made yet: the first action runs before Run returns.
  EXPECT_EQ(journal, (std::vector<std::string>{"x@0"}));
}

TEST_F(SequenceTest, RepeatsWaitTheirRateAndTheInitialDelayInGameTime) {
  auto sequence = Sequence::Create();
  std::vector<double> times;
  sequence->AddAction([&] { times.push_back(Time::State().time); });
  // Three passes, the first after 0.5 seconds, with 1 second as the rate between them.
  sequence->RunRepeat(3, 0.5f, 1.0f);
  world.StepSeconds(5);
  ASSERT_EQ(times.size(), 3u);
  const double frame = 1.0 / 60.0;
  EXPECT_NEAR(times[0], 0.5, frame);
  // A pass is its action plus one frame, then the rate.
  for (size_t i = 1; i < times.size(); ++i) {
    EXPECT_GE(times[i] - times[i - 1], 1.0 + frame - 1e-4);
    // A delay can only end on a frame, which may add up to one more: at 60 frames per second the
    // gap lies between about 1.017 and 1.033 seconds.
    EXPECT_LE(times[i] - times[i - 1], 1.0 + 2 * frame + 1e-4);
  }
  EXPECT_FALSE(sequence->IsRunning());
}

TEST_F(SequenceTest, GameTimeDelaysStandStillAtTimeScaleZeroButRealTimeOnesDoNot) {
  struct Case {
    const char* name;
    bool realTime;
    bool doneWhileFrozen;
  };
  for (const Case& c : {Case{"game time", false, false}, Case{"real time", true, true}}) {
    SCOPED_TRACE(c.name);
    journal.clear();
    auto sequence = Sequence::Create();
    if (c.realTime)
      sequence->AddRealTimeDelay(1);
    else
      sequence->AddDelay(1);
    sequence->AddAction(Note("after"));
    sequence->Run(0);
    Time::SetTimeScale(0);
    // Two seconds are longer than the one-second delay, so only a clock that has stopped can keep
    // the step back.
    world.StepSeconds(2);
    EXPECT_EQ(!journal.empty(), c.doneWhileFrozen);
    Time::SetTimeScale(1);
    // Enough game time for the frozen delay to finish; the real-time case has already run and must
    // not add a second entry.
    world.StepSeconds(1.1);
    EXPECT_EQ(journal.size(), 1u);
  }
}

TEST_F(SequenceTest, WaitUntilChecksOncePerFrameUntilTheConditionHolds) {
  bool open = false;
  int checks = 0;
  // The test keeps no handle to the sequence, so the run itself has to keep its steps alive.
  Sequence::Create()
      ->WaitUntil([&] {
        ++checks;
        return open;
      })
      .AddAction(Note("through"))
      .Run(0);
  world.Step(3);
  // Three steps give three checks, so Run makes none of its own; the fourth step finds the
  // condition true and goes on in that same frame.
  EXPECT_EQ(checks, 3);
  open = true;
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"through@4"}));
}

TEST_F(SequenceTest, AWaitConditionOwningItsDataIsDestroyedOnceWhenTheWaitEnds) {
  auto open = std::make_shared<bool>(false);
  std::string suspect = "the suspect with the grey coat and the umbrella";
  Sequence::Create()
      ->WaitUntil([open, suspect] { return *open && !suspect.empty(); })
      .AddAction(Note("through"))
      .Run(0);
  world.Step(2);
  *open = true;
  world.Step(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"through@3"}));
  // Only the test's own pointer is left, so both the stored steps and the running wait have let go
  // of their copies.
  EXPECT_EQ(open.use_count(), 1) << "the run is over: each copy of the condition is gone, once";
}

TEST_F(SequenceTest, StopEndsAfterThePassAndStopNowBeforeTheNextStep) {
  struct Case {
    const char* name;
    void (Sequence::*stop)();
    std::vector<std::string> expected;
  };
  for (const Case& c :
       {Case{"Stop", &Sequence::Stop, {"first", "second"}}, Case{"StopNow", &Sequence::StopNow, {"first"}}}) {
    SCOPED_TRACE(c.name);
    journal.clear();
    auto sequence = Sequence::Create();
    sequence->AddAction([this] { journal.push_back("first"); }).AddAction([this] { journal.push_back("second"); });
    // The first action has already run when this returns, so both ways of stopping take hold in
    // the middle of a pass.
    sequence->RunRepeat(-1, 0, 0);
    ((*sequence).*c.stop)();
    world.Step(10);
    EXPECT_EQ(journal, c.expected);
    EXPECT_FALSE(sequence->IsRunning());
  }
}

TEST_F(SequenceTest, AnEndlessRunGoesOnUntilStopped) {
  auto sequence = Sequence::Create();
  int passes = 0;
  sequence->AddAction([&] { ++passes; });
  sequence->RunRepeat(-1, 0, 0);
  world.Step(9);
  // One pass inside RunRepeat and one in each of the nine steps.
  EXPECT_EQ(passes, 10);
  sequence->Stop();
  world.Step(5);
  // The tenth pass had run its action before Stop, so finishing that pass adds nothing to the
  // count.
  EXPECT_EQ(passes, 10);
  EXPECT_FALSE(sequence->IsRunning());
}

TEST_F(SequenceTest, AnEndlessRunOfStepsThatTakeNoTimeStillLetsFramesPass) {
  auto sequence = Sequence::Create();
  int passes = 0;
  // Awaits nothing, so unlike a plain action it takes no frame; the run has to put a frame between
  // passes itself, or RunRepeat(-1) would never return.
  sequence->AddAction([&passes]() -> platform::Coroutine {
    ++passes;
    co_return;
  });
  sequence->RunRepeat(-1, 0, 0);
  EXPECT_EQ(passes, 1);
  world.Step(3);
  EXPECT_EQ(passes, 4);
  sequence->StopNow();
  world.Step();
  EXPECT_FALSE(sequence->IsRunning());
}

TEST_F(SequenceTest, AddSequenceCopiesTheStepsAndClearEmptiesTheList) {
  auto inner = Sequence::Create();
  inner->AddAction(Note("inner"));
  auto outer = Sequence::Create();
  // Adding outer to itself doubles what it holds at that moment: outer, inner becomes outer,
  // inner, outer, inner.
  outer->AddAction(Note("outer")).AddSequence(*inner).AddSequence(*outer);
  inner->Clear();  // the copy does not follow the original
  outer->Run(0);
  world.Step(10);
  EXPECT_EQ(journal, (std::vector<std::string>{"outer@0", "inner@1", "outer@2", "inner@3"}));
  journal.clear();
  outer->Clear();
  outer->Run(0);
  world.Step(3);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(outer->IsRunning());
}

TEST_F(SequenceTest, ARunEndsWithItsExecutor) {
  auto sequence = Sequence::Create();
  sequence->AddDelay(10);
  sequence->Run(0);
  world.Step();
  // The ten-second delay is far from over, so only switching off the executor's object can have
  // ended the run.
  MainThreadExecutor::instance->get()->gameObject().SetActive(false);
  EXPECT_FALSE(sequence->IsRunning()) << "a run stopped by its owner is no longer running";
}

TEST_F(SequenceTest, TheFullFormStartsAtOnce) {
  int runs = 0;
  // No Run call follows: this form of Create starts the sequence itself, and the last argument
  // limits it to two passes.
  auto sequence = Sequence::Create(
      [&runs]() -> platform::Coroutine {
        ++runs;
        co_await platform::NextFrame{};
      },
      0, -1, 2);
  EXPECT_TRUE(sequence->IsRunning());
  world.Step(5);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(sequence->IsRunning());
}
