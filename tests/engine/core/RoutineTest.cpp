/*
 * Steps worlds frame by frame and checks at which frame or physics step a waiting routine resumes,
 * and what stops it. Waiter offers one routine for each kind of wait and notes the counter on
 * resuming, so a test starts a routine, steps a known number of frames and compares the numbers.
 * Frame counts run on through a test, which is why later expectations build on the steps before
 * them. The last two tests use worlds of their own, for clocks that differ and for time scales
 * that are refused.
 */
#include <gtest/gtest.h>

#include <limits>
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
  // Must stay below t: members are initialised in declaration order, and this one creates its
  // object in t.world.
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
  // The first two step calls use up 4 + 50 = 54 frames, so frame 55 is the first to add game time
  // again: 0.08 + 0.02 = 0.1 s.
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
  // Three frames went to the first routine and three to waiting on the false condition, so the
  // condition is first seen true on frame 7.
  EXPECT_EQ(waiter.resumedAt, (std::vector<std::uint64_t>{7}));

  waiter.startRoutine(waiter.endOfFrameThenMark());
  t.step(1);
  EXPECT_EQ(waiter.phase, 2);  // resumed after late update had set 1

  waiter.resumedAt.clear();
  const auto stepsBefore = t.world.time().physicsStepCount();
  // The step count is read before the start: a routine that resumed after the frame's second
  // physics step would record stepsBefore + 2.
  waiter.startRoutine(waiter.physicsStepThenMark());
  t.step(1, 0.05f);  // two steps this frame: resumes after the first
  EXPECT_EQ(waiter.resumedAt, (std::vector<std::uint64_t>{stepsBefore + 1}));
}

TEST_F(Routines, StopWithTheirObjectButDelayedCallsSurviveDeactivation) {
  waiter.startRoutine(waiter.seconds(0.05f));
  int calls = 0;
  waiter.invokeAfter(0.05f, [&] { ++calls; });
  // One, although a delayed call is waiting too: invokeAfter does not count as a routine.
  EXPECT_EQ(t.world.routines().routineCount(), 1u);
  waiter.object().setActive(false);
  EXPECT_EQ(t.world.routines().routineCount(), 0u);
  // Five frames are 0.1 s, well past both 0.05 s delays, so the routine is silent because it was
  // stopped and not because it is still waiting.
  t.step(5);
  EXPECT_TRUE(waiter.resumedAt.empty());
  EXPECT_EQ(calls, 1);

  waiter.object().setActive(true);
  waiter.startRoutine(waiter.seconds(0.05f));
  waiter.invokeAfter(0.05f, [&] { ++calls; });
  // Destroying the object, unlike turning it off, also drops the delayed call: calls stays at 1
  // below.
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

TEST(RoutineClocks, EachWaitReadsTheClockOfItsOwnWorld) {
  // A routine in a world that is two seconds ahead starts a routine in a younger world, then
  // waits: its half second is measured on its own world's clock, not the one last touched.
  World older;
  World younger;
  auto& late = younger.createObject("Late").addComponent<Waiter>();
  struct Starter : Component {
    Waiter* other = nullptr;
    std::uint64_t resumedAt = 0;
    Routine run() {
      // Starting the other routine runs it up to its own wait in the younger world, just before
      // this one begins to wait. A clock shared between worlds would be left on the younger one
      // here.
      other->startRoutine(other->seconds(5.0f));
      co_await waitSeconds(0.5f);
      resumedAt = world().time().frameCount();
    }
  };
  auto& starter = older.createObject("Starter").addComponent<Starter>();
  starter.other = &late;
  for (int i = 0; i < 100; ++i) older.frame(0.02f);
  starter.startRoutine(starter.run());
  for (int i = 0; i < 30; ++i) older.frame(0.02f);
  // Started after frame 100, half a second is 25 frames of 0.02 s, so 125, or 126 with float
  // rounding.
  EXPECT_GE(starter.resumedAt, 125u);
  EXPECT_LE(starter.resumedAt, 126u);
  // 245 frames are 4.9 s, just short of the five; the ten after them bring the younger world to
  // 5.1 s.
  for (int i = 0; i < 245; ++i) younger.frame(0.02f);
  EXPECT_TRUE(late.resumedAt.empty()) << "five seconds of the younger world have not passed";
  for (int i = 0; i < 10; ++i) younger.frame(0.02f);
  EXPECT_EQ(late.resumedAt.size(), 1u);
}

TEST(TimeScale, NaNNegativesAndInfinityAreRefusedWithAWarning) {
  struct Case {
    float scale;
    bool accepted;
  };
  const Case cases[] = {{0.0f, true},
                        {0.5f, true},
                        {3.0f, true},
                        {-0.5f, false},
                        {std::numeric_limits<float>::quiet_NaN(), false},
                        {std::numeric_limits<float>::infinity(), false},
                        {-std::numeric_limits<float>::infinity(), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    LogCapture logs;
    World w;
    // A starting value that none of the cases uses, so a refused scale can be told from one that
    // was taken.
    w.time().setTimeScale(0.25f);
    w.time().setTimeScale(c.scale);
    w.frame(0.04f);
    if (c.accepted) {
      EXPECT_EQ(w.time().timeScale(), c.scale);
      EXPECT_EQ(logs.count(LogLevel::Warning), 0u);
    } else {
      EXPECT_EQ(w.time().timeScale(), 0.25f) << "a refused scale keeps the one before";
      EXPECT_TRUE(logs.contains("time scale")) << logs.text();
      // The 0.04 s frame ran at the kept scale: 0.04 * 0.25 = 0.01 s. A NaN or infinity that
      // slipped through would spoil the clock itself.
      EXPECT_NEAR(w.time().time(), 0.01, 1e-6);
    }
  }
}

}  // namespace
}  // namespace zq
