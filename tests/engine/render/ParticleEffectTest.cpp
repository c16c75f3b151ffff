// Particle effects simulated headless: emission over time and in bursts, lifetime, motion,
// colour and size over life, stopping and hiding, the particle limit and the play/stop calls
// the game makes.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/ParticleEffect.h"
#include "engine/render/RegisterRender.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

class Particles : public ::testing::Test {
 protected:
  Particles() { registerRenderComponents(); }

  // Takes the component's fields as a JSON object and loads a scene around them. The returned
  // reference belongs to that scene, so a second call in the same test would leave the first
  // reference behind.
  ParticleEffect& effect(const std::string& fields) {
    t.load(R"({"objects": [{"name": "Fx", "position": [1, 2, 3], "components": [
      {"type": "ParticleEffect", "fields": )" + fields + "}]}]}");
    return t.component<ParticleEffect>("Fx");
  }

  test::TestWorld t;
};

TEST_F(Particles, EmitAtTheirRateForTheDurationAndDieAfterTheirLifetime) {
  ParticleEffect& fx = effect(R"({"rate": 50, "duration": 1, "lifetime": 0.5, "speed": 0, "playOnAwake": true})");
  EXPECT_TRUE(fx.isPlaying());
  t.step(10);  // 0.2 s: one particle per frame
  EXPECT_EQ(fx.particles().size(), 10u);
  // After 50 steps of 0.02 s, 50 particles have been born, but those older than the 0.5 s lifetime
  // are gone: 50 * 0.5 = 25 remain.
  t.step(40);
  EXPECT_EQ(fx.particles().size(), 25u) << "half a second's worth alive at once";
  t.step(2);
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_TRUE(fx.isAlive()) << "its last particles are still in flight";
  // 30 steps are 0.6 s, longer than the last particle's lifetime.
  t.step(30);
  EXPECT_TRUE(fx.particles().empty()) << "every particle outlived";
  EXPECT_FALSE(fx.isAlive());
}

TEST_F(Particles, BurstsComeAtTheirTimeInEveryLoop) {
  // Each burst is a time and a count. The 10 s lifetime outlasts the test, so the number alive
  // equals the number emitted so far: 5, then 5 + 3 = 8, then 8 + 5 = 13 once the loop restarts at
  // 0.5 s.
  ParticleEffect& fx = effect(R"({"rate": 0, "loop": true, "duration": 0.5, "lifetime": 10,
                                   "bursts": [[0, 5], [0.25, 3]], "maxParticles": 1000})");
  fx.play();
  t.step();
  EXPECT_EQ(fx.particles().size(), 5u);
  t.step(13);  // 0.28 s
  EXPECT_EQ(fx.particles().size(), 8u);
  t.step(13);  // 0.54 s: the second loop began
  EXPECT_EQ(fx.particles().size(), 13u);
  fx.stop();
  EXPECT_FALSE(fx.isPlaying());
  t.step(50);
  EXPECT_EQ(fx.particles().size(), 13u) << "stopping ends the emission, not the particles";
  EXPECT_TRUE(fx.isAlive());
  t.object("Fx").setActive(false);
  EXPECT_TRUE(fx.particles().empty()) << "hiding the effect removes its particles";
  EXPECT_FALSE(fx.isAlive());
}

TEST_F(Particles, MoveFallFadeAndGrowOverTheirLife) {
  ParticleEffect& fx = effect(R"({"bursts": [[0, 1]], "rate": 0, "lifetime": 1, "speed": 4, "spread": 0,
                                   "direction": [1, 0, 0], "gravity": 1,
                                   "startColor": [1, 0, 0, 1], "endColor": [0, 0, 1, 0],
                                   "size": 2, "sizeOverLife": [[0, 0], [1, 1]]})");
  fx.play();
  t.step();  // born at the object
  ASSERT_EQ(fx.particles().size(), 1u);
  EXPECT_EQ(fx.particles()[0].position, glm::vec3(1, 2, 3));
  EXPECT_EQ(fx.particles()[0].size, 0.0f);
  // 25 steps bring the particle to half its life: x = 1 + 4 * 0.5 = 3, the colour is midway
  // between start and end, and the size is 2 * 0.5 = 1.
  t.step(25);
  const Particle& p = fx.particles()[0];
  EXPECT_NEAR(p.position.x, 1 + 4 * 0.5f, 1e-3f);
  // At 1 unit per second squared the fall would be only about 0.125, so a gravity of 1 has to act
  // as a multiple of a stronger pull.
  EXPECT_LT(p.position.y, 2 - 1.0f) << "falling";
  EXPECT_NEAR(p.color.r, 0.5f, 1e-3f);
  EXPECT_NEAR(p.color.b, 0.5f, 1e-3f);
  EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
  EXPECT_NEAR(p.size, 1.0f, 1e-3f);
}

TEST_F(Particles, TheLimitCapsTheParticlesAlive) {
  // At this rate the number due in one frame is far beyond any integer type, so the emission has
  // to be bounded before it is turned into a count.
  ParticleEffect& fx = effect(R"({"rate": 1e30, "maxParticles": 1000000, "lifetime": 5, "loop": true})");
  EXPECT_EQ(fx.maxParticles, ParticleEffect::kParticleLimit) << "an absurd limit is brought down";
  fx.maxParticles = 40;
  fx.play();
  t.step(3);
  EXPECT_EQ(fx.particles().size(), 40u);
  EXPECT_EQ(fx.playCount(), 1);
}

}  // namespace
}  // namespace zq
