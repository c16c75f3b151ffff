// The main-thread queue: when callbacks and worker results land, in what order, and what is
// dropped.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

TEST(MainThreadQueue, ACallbackLandsAtTheFirstEventStepPastItsDelayInDueOrder) {
  World world;
  MainThreadQueue& queue = MainThreadQueue::of(world);
  std::vector<std::string> ran;
  queue.post(0.1, [&] { ran.push_back("b 0.1"); });
  queue.post(0.0, [&] { ran.push_back("now"); });
  queue.post(0.1, [&] { ran.push_back("c 0.1"); });
  queue.post(0.04, [&] {
    ran.push_back("a 0.04");
    queue.post(0.0, [&] { ran.push_back("posted by a"); });
  });
  EXPECT_TRUE(ran.empty()) << "never inside the posting call";

  world.frame(0.02f);
  EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
  world.frame(0.02f);
  EXPECT_EQ(ran.back(), "a 0.04") << "0.04 s after posting, not a frame later";
  world.frame(0.02f);
  EXPECT_EQ(ran.back(), "posted by a") << "a callback's own post waits for the next step";
  for (int i = 0; i < 2; ++i) world.frame(0.02f);
  EXPECT_EQ(ran, (std::vector<std::string>{"now", "a 0.04", "posted by a", "b 0.1", "c 0.1"}));
  EXPECT_EQ(queue.pending(), 0u);
}

TEST(MainThreadQueue, TheClockStandsStillWhileTheAppIsPausedButNotAtTimeScaleZero) {
  World world;
  MainThreadQueue& queue = MainThreadQueue::of(world);
  int ran = 0;
  queue.post(0.1, [&] { ++ran; });
  world.time().setTimeScale(0.0f);
  for (int i = 0; i < 3; ++i) world.frame(0.02f);  // real time still runs
  world.sendAppPause(true);
  for (int i = 0; i < 50; ++i) world.frame(0.02f);
  EXPECT_EQ(ran, 0);
  world.sendAppPause(false);
  world.frame(0.02f);
  EXPECT_EQ(ran, 0);
  world.frame(0.02f);
  EXPECT_EQ(ran, 1);
}

TEST(MainThreadQueue, ACallbackOfADestroyedOwnerIsDropped) {
  test::TestWorld t;
  SceneObject& owner = t.world.createObject("Owner");
  int kept = 0, dropped = 0;
  MainThreadQueue& queue = MainThreadQueue::of(t.world);
  queue.post(0.05, [&] { ++dropped; }, &owner);
  queue.post(0.05, [&] { ++kept; });
  t.world.destroy(owner);
  t.step(4);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(dropped, 0);
}

// A late worker holds up the event step it is due at instead of slipping to a later frame, so
// a run plays the same however slow the machine.
TEST(MainThreadQueue, AWorkerResultLandsWhenDueEvenWhenTheWorkerIsLate) {
  World world;
  MainThreadQueue& queue = MainThreadQueue::of(world);
  std::vector<int> results;
  queue.runOnWorker<int>(
      0.02,
      [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return 7;
      },
      [&](int r) { results.push_back(r); });
  queue.runOnWorker<int>(0.0, [] { return 1; }, [&](int r) { results.push_back(r); });
  world.frame(0.02f);
  EXPECT_EQ(results, (std::vector<int>{1, 7}));
}

}  // namespace
}  // namespace zq
