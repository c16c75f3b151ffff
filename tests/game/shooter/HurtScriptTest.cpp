// The shipped hurt script on ShooterRange: two 2 m drops that cost 20 only together, a 5 m
// drop, the pool (one splash), crouching under the low ceiling, a lean at the corner,
// regeneration, a grenade thrown at the player's own feet, the deadly 12 m drop with the death camera, and R: back on the platform.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"
#include "game/shooter/player/FPController.h"
#include "game/shooter/player/PlayerHealth.h"

namespace zq {
namespace {

// Plays a recorded input script against the real scene and watches what happens to the player
// instead of steering it. The first loop runs 1650 frames of 0.02 s, 33 s of game time, and keeps
// findings in local variables, because the events pass by long before the checks are made. Places
// are recognised by the player's x and z, so moving the range's geometry or editing the script
// means adjusting these windows too. A second, shorter loop lets the rest of the script bring the
// dead player back.
TEST(HurtScript, EveryHurtOfTheRangeHappensOnItsWay) {
  World world;
  GameSetup setup(world);
  ASSERT_TRUE(setup.loadContent(ZQ_CONTENT_DIR) && world.scenes().loadNow("ShooterRange"));
  ScriptedInput script;
  std::string error;
  ASSERT_TRUE(script.loadFile(std::string(ZQ_CONTENT_DIR) + "/inputs/ShooterRange-hurt.json", error)) << error;
  InputSystem::install(world).setSource(&script);
  auto* fp = world.findObjectOfType<Strikeframe::FPController>();
  ASSERT_NE(fp, nullptr);
  auto& health = *fp->object().getComponent<Strikeframe::PlayerHealth>();
  const Transform& player = fp->transform();

  // The -1 marks a ledge or pit the player never stood on, so a missed landing fails its check
  // instead of passing as some health value.
  int healthOnLedgeB = -1, healthInPit = -1, lowest = 100, splashes = 0;
  bool swam = false, crouchedUnderCeiling = false, leaned = false, healed = false, blastAtFeet = false;
  for (int f = 0; f < 1650; ++f) {
    // Read before the frame, so that the blast shows as one fall from 100 to 40 within a single
    // frame.
    const int before = health.Health();
    world.frame(0.02f);
    const glm::vec3 p = player.position();
    const bool grounded = fp->FPCharacterController()->isGrounded();
    if (grounded && p.x > 17.0f && p.z > 14.0f && p.z < 18.0f) healthOnLedgeB = health.Health();
    if (grounded && p.z > 20.0f && p.z < 24.0f) healthInPit = health.Health();
    // Starting from 100, a rise counts as healing only after some loss: down to 60 and then 61 is
    // enough.
    if (health.Health() > lowest && health.IsAlive()) healed = true;
    lowest = std::min(lowest, health.Health());
    swam = swam || fp->m_FPSwimming.isSwim;
    if (p.z > 34.5f && p.z < 36.5f) crouchedUnderCeiling = crouchedUnderCeiling || fp->m_FPCrouch.IsCrouch();
    leaned = leaned || fp->GetCamera()->transform().localPosition().x > 0.3f;
    if (p.z > 40.0f && p.z < 41.0f && before == 100 && health.Health() == 40) blastAtFeet = true;
  }
  splashes = static_cast<int>(AudioMixer::of(world).playCount("splash.wav"));
  EXPECT_EQ(healthOnLedgeB, 80) << "2 m, then 2 m more: one fall of 4 m";
  EXPECT_EQ(healthInPit, 60) << "5 m";
  EXPECT_TRUE(swam);
  EXPECT_EQ(splashes, 1);
  EXPECT_TRUE(crouchedUnderCeiling);
  EXPECT_TRUE(leaned);
  EXPECT_TRUE(healed) << "regeneration between the pool and the last drop";
  EXPECT_TRUE(blastAtFeet) << "the whole 60 of the grenade, at full health past the corner";
  EXPECT_FALSE(health.IsAlive()) << "12 m is deadly";
  EXPECT_TRUE(fp->LockMovement());
  EXPECT_NE(Camera::rendering(world), fp->GetCamera()) << "the death camera shows the body";

  // Another 1.2 s with the same script as source covers the revival.
  for (int f = 0; f < 60; ++f) world.frame(0.02f);
  EXPECT_EQ(health.Health(), health.MaxHealth());
  EXPECT_EQ(health.Revivals(), 1);
  EXPECT_FALSE(fp->LockMovement());
  EXPECT_EQ(Camera::rendering(world), fp->GetCamera());
  EXPECT_NEAR(player.position().y, 1.95f, 0.02f) << "on the platform, 22 m above the death, unhurt";
}

}  // namespace
}  // namespace zq
