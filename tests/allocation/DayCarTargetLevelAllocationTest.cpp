// A shipped target level in the play scene under steady hits: once the gun is in and every
// skull, the witch, the clock and the level's screen have each had their turn, nothing
// allocates (the level's labels, bars, shields and flashes, the gun player's screen).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"
#include "game/flow/PrefKeys.h"
#include "game/shooter/levels/Destructable.h"
#include "game/shooter/levels/TargetCount.h"
#include "game/shooter/levels/WitchHit.h"
#include "game/shooter/selection/VehicleSelect.h"
#include "tests/support/AllocationCounter.h"

namespace zq {
namespace {

TEST(SteadyPlay, AShippedTargetLevelUnderHitsAllocatesNothing) {
  World world;
  GameSetup setup(world);
  ASSERT_TRUE(setup.loadContent(ZQ_CONTENT_DIR));
  world.prefs().writeInt(prefkey::PlayMode, 1);
  world.prefs().writeInt(prefkey::LevelID, 15);  // level 16: a witch, six skulls, a gun shift
  world.prefs().writeInt(prefkey::DialogueAlreadyShown, 1);
  ASSERT_TRUE(world.scenes().loadNow("Day_Car"));
  world.frame(0.02f);
  auto* panel = world.findObjectOfType<Strikeframe::VehicleSelect>();
  ASSERT_NE(panel, nullptr);
  panel->DelayCreate();  // gun 0 into the level: the level starts
  for (int i = 0; i < 20; ++i) world.frame(0.02f);
  ASSERT_NE(world.findObjectOfType<Strikeframe::TargetCount>(), nullptr);
  std::vector<Strikeframe::Destructable*> skulls = world.findObjectsOfType<Strikeframe::Destructable>();
  ASSERT_EQ(skulls.size(), 6u);
  for (auto* s : skulls) s->Enemyhealth = s->maxHealth = 1e12f;  // hit after hit, none falls
  Strikeframe::WitchHit* witch = world.findObjectOfType<Strikeframe::WitchHit>();
  ASSERT_NE(witch, nullptr);
  int frame = 0;
  const auto step = [&] {
    if (frame % 5 == 0) skulls[static_cast<std::size_t>(frame / 5) % skulls.size()]->DeductHealth();
    if (frame % 40 == 0) witch->EnableShield();
    world.frame(0.02f);
    ++frame;
  };
  for (int i = 0; i < 300; ++i) step();
  const test::AllocationScope allocations;
  for (int i = 0; i < 600; ++i) step();
  EXPECT_EQ(allocations.count(), 0u);
}

}  // namespace
}  // namespace zq
