// The shooter's player in steady play: once it has walked, run, looked about, jumped, landed,
// climbed the ladder and let go of it, crouched, leaned, swum, been hurt, healed, died and come
// back, doing all of that again allocates nothing.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"
#include "game/shooter/player/FPController.h"
#include "game/shooter/player/PlayerHealth.h"
#include "tests/support/AllocationCounter.h"

namespace zq {
namespace {

constexpr int kCycle = 400;  // frames
constexpr glm::vec3 kStart{0.0f, 0.95f, 0.0f};
constexpr glm::vec3 kLadderFoot{0.0f, 1.6f + 0.95f, 35.0f};  // on the block, before the ladder
constexpr glm::vec3 kOverPool{20.0f, -8.5f, 28.0f};            // above the hurt lane's pool

// One round of the range's events, starting at `first`.
void addCycle(ScriptedInput& s, std::uint64_t first) {
  s.at(first, InputEvent::keyDown(Key::W));
  s.keyPress(first + 20, Key::LeftShift, 40);  // run: the field-of-view kick out and back
  s.at(first + 70, InputEvent::mouseDelta({30, 10}));
  s.at(first + 71, InputEvent::mouseDelta({-30, -10}));
  s.keyPress(first + 80, Key::Space, 2);  // a jump, a landing dip and its sound
  s.at(first + 120, InputEvent::keyUp(Key::W));
  s.at(first + 140, InputEvent::keyDown(Key::W));  // from the ladder's foot: climb
  s.keyPress(first + 200, Key::Space, 2);          // let go of the ladder and drop
  s.at(first + 220, InputEvent::keyUp(Key::W));
  s.keyPress(first + 230, Key::C, 30);  // crouch and stand up
  s.keyPress(first + 270, Key::E, 20);  // lean right, then left
  s.keyPress(first + 292, Key::Q, 10);
  s.at(first + 312, InputEvent::keyDown(Key::W));  // in the pool: swim and rise
  s.keyPress(first + 330, Key::Space, 10);
  s.at(first + 350, InputEvent::keyUp(Key::W));
}

TEST(SteadyPlay, TheShooterRangeAllocatesNothingOnceEveryMoveWasMade) {
  World world;
  GameSetup setup(world);
  ASSERT_TRUE(setup.loadContent(ZQ_CONTENT_DIR) && world.scenes().loadNow("ShooterRange"));
  ScriptedInput script;
  for (int c = 0; c < 3; ++c) addCycle(script, static_cast<std::uint64_t>(10 + c * kCycle));
  InputSystem::install(world).setSource(&script);
  auto* player = world.findObjectOfType<Strikeframe::FPController>();
  ASSERT_NE(player, nullptr);
  bool climbed = false, swam = false;
  auto* health = player->object().getComponent<Strikeframe::PlayerHealth>();
  ASSERT_NE(health, nullptr);
  // Placing the player starts his next fall there, as a respawn does.
  auto place = [&](const glm::vec3& p) {
    player->transform().setPosition(p);
    health->ResetFallReference();
  };
  auto cycle = [&] {
    place(kStart);
    for (int f = 0; f < kCycle; ++f) {
      if (f == 130) place(kLadderFoot);
      if (f == 310) place(kOverPool);
      if (f == 360) health->TakeDamage(200);  // the death camera for ten frames
      if (f == 370) health->Health(health->MaxHealth());
      world.frame(0.02f);
      climbed = climbed || player->m_FPClimb.OnLadder();
      swam = swam || player->m_FPSwimming.isSwim;
    }
  };
  // A clip's first play keeps its name: play every footstep once, whichever the dice pick later.
  if (auto* source = player->object().getComponent<AudioSource>()) {
    for (const auto* list : {&player->SurfaceList(), &player->m_FPClimb.SurfaceList()}) {
      for (const auto& surface : *list) {
        for (const std::string& clip : surface.FootStepsSound) source->playOneShot(clip);
      }
    }
  }
  for (int i = 0; i < 10; ++i) world.frame(0.02f);
  cycle();  // the first time of everything
  ASSERT_TRUE(climbed);
  ASSERT_TRUE(swam);
  ASSERT_EQ(health->Revivals(), 1);
  const test::AllocationScope allocations;
  cycle();
  cycle();
  EXPECT_EQ(allocations.count(), 0u);
}

}  // namespace
}  // namespace zq
