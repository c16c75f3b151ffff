// Heap allocations of a target level under automatic fire: hits on its skulls (bars, shields
// and flashes shown and hidden by their timed routines), the witch raising her shield, the
// countdown's label ticking and the counter's labels: nothing allocates once each has run.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"
#include "game/shooter/levels/Destructable.h"
#include "game/shooter/levels/WitchHit.h"
#include "tests/support/AllocationCounter.h"

namespace zq {
namespace {

TEST(SteadyPlay, ATargetLevelUnderFireAllocatesNothing) {
  World world;
  GameSetup setup(world);
  AnimationLibrary::of(world).addAnimationText("Witch", R"({"clips": {"idleBreathe": {"length": 1, "loop": true},
      "castSpell1": {"length": 2}, "death": {"length": 1}}})");
  std::string skulls;
  for (int s = 0; s < 4; ++s) {
    const std::string n = std::to_string(s);
    skulls += R"(, {"name": "Skull)" + n + R"(", "components": [{"type": "Destructable", "fields": {
        "Enemyhealth": 1e12, "maxHealth": 1e12, "targetCount": {"ref": "counter"}, "healthBarUI": {"ref": "bar)" + n +
              R"("}, "slider": {"ref": "bar)" + n + R"("}}}], "children": [{"id": "bar)" + n +
              R"(", "name": "Bar", "active": false, "components": [{"type": "Slider"}]}]})";
  }
  world.scenes().addSceneText("Level", R"({"objects": [
      {"name": "Gun", "tag": "Player6"},
      {"name": "Manager", "components": [{"type": "GameManager"}]},
      {"name": "Targets", "components": [{"type": "Text"}]}, {"name": "TotalTargets", "components": [{"type": "Text"}]},
      {"name": "CoinText", "components": [{"type": "Text"}]}, {"id": "clockLabel", "name": "ClockLabel", "components": [{"type": "Text"}]},
      {"id": "counter", "name": "Counter", "components": [{"type": "TargetCount", "fields": {"totalTargetValue": 4}}]},
      {"name": "Clock", "components": [{"type": "Timer", "fields": {"timecount": 600, "timerLabel": {"ref": "clockLabel"}}}]},
      {"id": "witch", "name": "Witch", "components": [{"type": "ClipPlayer", "fields": {"clips": "Witch"}},
        {"type": "WitchHit", "fields": {"witch": {"ref": "witch"}, "shield": {"ref": "shield"}}}],
       "children": [{"id": "shield", "name": "Shield", "active": false}]})" +
                                           skulls + "]}");
  ASSERT_TRUE(world.scenes().loadNow("Level"));
  std::vector<Strikeframe::Destructable*> targets = world.findObjectsOfType<Strikeframe::Destructable>();
  ASSERT_EQ(targets.size(), 4u);
  Strikeframe::WitchHit* witch = world.findObjectOfType<Strikeframe::WitchHit>();
  ASSERT_NE(witch, nullptr);
  int frame = 0;
  const auto step = [&] {
    if (frame % 5 == 0) targets[static_cast<std::size_t>(frame / 5) % targets.size()]->DeductHealth();
    if (frame % 40 == 0) witch->EnableShield();
    world.frame(0.02f);
    ++frame;
  };
  for (int i = 0; i < 300; ++i) step();  // every skull hit, every routine run out, a few seconds ticked
  const test::AllocationScope allocations;
  for (int i = 0; i < 600; ++i) step();
  EXPECT_EQ(allocations.count(), 0u);
}

}  // namespace
}  // namespace zq
