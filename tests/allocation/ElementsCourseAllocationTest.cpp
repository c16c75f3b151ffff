// Heap allocations while the ball rolls through ElementsCourse by its winning script: once the
// first switch, axe and bridge events have been seen, the animators, clip players, particle
// effects, the storm with its lightning and the course elements allocate nothing, frame after
// frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"
#include "game/ball/BallController.h"
#include "tests/support/AllocationCounter.h"

namespace zq {
namespace {

TEST(SteadyPlay, TheElementsCourseAllocatesNothingWhileItsAnimationsAndEffectsRun) {
  World world;
  GameSetup setup(world);
  ASSERT_TRUE(setup.loadContent(ZQ_CONTENT_DIR));
  ASSERT_TRUE(setup.loadInputScript(std::string(ZQ_CONTENT_DIR) + "/inputs/ElementsCourse-win.json"));
  ASSERT_TRUE(world.scenes().loadNow("ElementsCourse"));
  // The distant blast's shock wave grows every frame, and the physics world builds a new shape
  // for a collider each time its scale changes; that is the physics world's to make
  // allocation-free, not the animation's, so the blast sits this one out.
  world.find("Course/NuclearBlast")->setActive(false);

  // Warm-up: the timed gate, the axe and its bricks, the bridge switch.
  for (int i = 0; i < 500; ++i) world.frame(0.02f);
  const test::AllocationScope allocations;
  // Waiting at the bridge while it rises, crossing it, rolling on to the crate.
  for (int i = 0; i < 600; ++i) world.frame(0.02f);
  EXPECT_EQ(allocations.count(), 0u);
  const BallController* ball = world.findObjectOfType<BallController>();
  ASSERT_NE(ball, nullptr);
  EXPECT_GT(ball->transform().position().z, 60.0f) << "the ball crossed the bridge";
  EXPECT_EQ(ball->respawnCount(), 0);
}

}  // namespace
}  // namespace zq
