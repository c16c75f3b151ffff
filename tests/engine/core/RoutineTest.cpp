#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

// Runs one routine chosen by the test and records the frame at each resumption.
struct Waiter : Component {
  std::vector<std::uint64_t> resumedAt;
  bool ready = false;
  int phase = 0;

  Routine seconds(float s) {
    co_await waitSeconds(s);
    resumedAt.push_back(world().time().frameCount());
  }
  Routine frames() {
    co_await nextFrame();
    resumedAt.push_back(world().time().frameCount());
    co_await nextFrame();
    resumedAt.push_back(world().time().frameCount());
  }
  Routine condition() {
    co_await waitUntil([this] { return ready; });
    resumedAt.push_back(world().time().frameCount());
  }
  Routine endOfFrameThenMark() {
    co_await endOfFrame();
    phase = 2;
  }
  Routine physicsStepThenMark() {
    co_await nextPhysicsStep();
    resumedAt.push_back(world().time().physicsStepCount());
  }
  void lateUpdate() override {
    if (phase == 0) phase = 1;  // end-of-frame routines resume after late update
  }
};

class Routines : public ::testing::Test {
 protected:
  test::TestWorld t;
  Waiter& waiter = t.world.createObject("W").addComponent<Waiter>();
};

TEST_F(Routines, WaitSecondsCountsGameTimeAndStandsStillAtTimeScaleZero) {
  waiter.startRoutine(waiter.seconds(0.1f));
  t.step(4);  // 0.08 s
  EXPECT_TRUE(waiter.resumedAt.empty());
  t.world.time().setTimeScale(0.0f);
  t.step(50);  // a second of real time, no game time
  EXPECT_TRUE(waiter.resumedAt.empty());
  t.world.time().setTimeScale(1.0f);
  t.step(2);  // 0.1 s of game time reached on frame 55 or, with float rounding, 56
  ASSERT_EQ(waiter.resumedAt.size(), 1u);
  EXPECT_GE(waiter.resumedAt[0], 55u);
}

TEST_F(Routines, NextFrameConditionEndOfFrameAndPhysicsStep) {
  waiter.startRoutine(waiter.frames());
  t.step(3);
  EXPECT_EQ(waiter.resumedAt, (std::vector<std::uint64_t>{1, 2}));

  waiter.resumedAt.clear();
  waiter.startRoutine(waiter.condition());
  t.step(3);
  EXPECT_TRUE(waiter.resumedAt.empty());
  waiter.ready = true;
  t.step(1);
  EXPECT_EQ(waiter.resumedAt, (std::vector<std::uint64_t>{7}));

  waiter.startRoutine(waiter.endOfFrameThenMark());
  t.step(1);
  EXPECT_EQ(waiter.phase, 2);  // resumed after late update had set 1

  waiter.resumedAt.clear();
  const auto stepsBefore = t.world.time().physicsStepCount();
  waiter.startRoutine(waiter.physicsStepThenMark());
  t.step(1, 0.05f);  // two steps this frame: resumes after the first
  EXPECT_EQ(waiter.resumedAt, (std::vector<std::uint64_t>{stepsBefore + 1}));
}

TEST_F(Routines, StopWithTheirObjectButDelayedCallsSurviveDeactivation) {
  waiter.startRoutine(waiter.seconds(0.05f));
  int calls = 0;
  waiter.invokeAfter(0.05f, [&] { ++calls; });
  EXPECT_EQ(t.world.routines().routineCount(), 1u);
  waiter.object().setActive(false);
  EXPECT_EQ(t.world.routines().routineCount(), 0u);
  t.step(5);
  EXPECT_TRUE(waiter.resumedAt.empty());
  EXPECT_EQ(calls, 1);

  waiter.object().setActive(true);
  waiter.startRoutine(waiter.seconds(0.05f));
  waiter.invokeAfter(0.05f, [&] { ++calls; });
  t.world.destroy(waiter.object());
  t.step(1);
  EXPECT_EQ(t.world.routines().routineCount(), 0u);
  t.step(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(Routines, ARoutineMayDeactivateItsOwnObject) {
  struct SelfStopper : Component {
    int after = 0;
    Routine run() {
      co_await nextFrame();
      object().setActive(false);
      ++after;  // the routine finishes this resumption; it is destroyed at its next wait
      co_await nextFrame();
      ++after;
    }
  };
  auto& s = t.world.createObject("S").addComponent<SelfStopper>();
  s.startRoutine(s.run());
  t.step(3);
  EXPECT_EQ(s.after, 1);
  EXPECT_EQ(t.world.routines().routineCount(), 0u);
}

}  // namespace
}  // namespace zq
