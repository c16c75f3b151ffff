// The range's two respawn points as shipped: R on the platform from 2 s, the start after 4 s.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/shooter/health/IHealth.h"
#include "tests/game/shooter/spawn/TestHealth.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

// Each test plays the shipped ShooterRange scene from the content folder, so the delays, panel
// names and areas checked below come from the content and must change with it.
class RangeRespawn : public ::testing::Test {
 protected:
  RangeRespawn() {
    InputSystem::of(t.world)->setSource(&script);
    EXPECT_TRUE(setup.loadContent(ZQ_CONTENT_DIR) && t.world.scenes().loadNow("ShooterRange"));
    SceneObject& player = t.object("Player");
    health = player.getComponent<Strikeframe::IHealth>();
    // A player without a health of his own gets the test one; the object owns it and the fixture
    // keeps only a pointer.
    if (!health) health = &player.addComponent<test::TestHealth>();
    t.run(0.5f);
  }
  glm::vec3 position() { return t.object("Player").transform().position(); }

  test::TestWorld t;
  GameSetup setup{t.world};
  ScriptedInput script;
  Strikeframe::IHealth* health = nullptr;
};

TEST_F(RangeRespawn, RBringsThePlayerBackOnThePlatformAndWaitingAtTheStart) {
  health->Health(0);
  // 2.1 s is past the platform's 2 s but short of the start's 4 s, so both panels are up and
  // nothing has respawned him yet.
  t.run(2.1f);
  ASSERT_NE(t.world.find("RespawnPlatformPanel"), nullptr);
  EXPECT_EQ(t.component<Text>("RespawnPlatformPanelMessage").text, "Respawn after: Press the \"R\" Key");
  EXPECT_NE(t.world.find("RespawnStartPanel"), nullptr) << "both points count down";
  // The key is scripted for the next frame, the one that step(1) then runs.
  script.at(t.world.time().frameCount() + 1, InputEvent::keyDown(Key::R));
  t.step(1);
  ASSERT_TRUE(health->IsAlive());
  EXPECT_EQ(health->Health(), health->MaxHealth());
  glm::vec3 p = position();
  EXPECT_TRUE(p.x >= -1.0f && p.x <= 1.0f && p.z >= 27.0f && p.z <= 31.0f) << p.x << ", " << p.z;
  t.step(1);
  EXPECT_EQ(t.world.find("RespawnPlatformPanel"), nullptr);
  EXPECT_EQ(t.world.find("RespawnStartPanel"), nullptr);

  health->Health(0);
  t.run(4.1f);
  ASSERT_TRUE(health->IsAlive()) << "the start's point needs no key";
  p = position();
  // The start's area is a circle of radius 1.5 around x = 0, z = 1; the small extra allows for
  // rounding.
  EXPECT_LE(glm::length(glm::vec2(p.x, p.z - 1.0f)), 1.5f + 1e-4f);
}

}  // namespace
}  // namespace zq
