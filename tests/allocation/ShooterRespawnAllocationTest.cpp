// The range's respawn points in steady play: once the player has died and come back by each
// point, dying and coming back again (countdowns, panels, the key prompt, the sound) allocates
// nothing.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"
#include "game/shooter/spawn/SpawnManager.h"
#include "tests/game/shooter/spawn/TestHealth.h"
#include "tests/support/AllocationCounter.h"

namespace zq {
namespace {

constexpr int kCycle = 400;  // frames: a death brought back by R, then one brought back by waiting

TEST(SteadyPlay, TheRangesRespawnsAllocateNothingOnceEachPointHasBeenUsed) {
  World world;
  world.random().seed(3);
  GameSetup setup(world);
  ASSERT_TRUE(setup.loadContent(ZQ_CONTENT_DIR) && world.scenes().loadNow("ShooterRange"));
  ScriptedInput script;
  InputSystem::install(world).setSource(&script);
  SceneObject* player = world.find("Player");
  ASSERT_NE(player, nullptr);
  Strikeframe::IHealth* health = player->getComponent<Strikeframe::IHealth>();
  if (!health) health = &player->addComponent<test::TestHealth>();
  for (int i = 0; i < 10; ++i) world.frame(0.02f);
  auto cycle = [&] {
    const std::uint64_t first = world.time().frameCount() + 1;
    script.keyPress(first + 120, Key::R, 2);  // the platform's prompt shows after 2 s
    for (int f = 0; f < kCycle; ++f) {
      if (f == 0 || f == 160) health->Health(0);  // the second death waits the 4 s out
      world.frame(0.02f);
    }
  };
  cycle();
  ASSERT_EQ(Strikeframe::SpawnManager::respawnsIn(world), 2);
  const test::AllocationScope allocations;
  cycle();
  EXPECT_EQ(allocations.count(), 0u);
  EXPECT_EQ(Strikeframe::SpawnManager::respawnsIn(world), 4);
}

}  // namespace
}  // namespace zq
