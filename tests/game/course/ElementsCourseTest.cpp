// The shipped ElementsCourse played by its winning input script, frame by frame: every course
// element on the way does its part (gates open, the bridge drops and returns, the wheel stops,
// the lift carries the ball, the storm wanders, the blast comes and goes) and the ball wins
// without a fall.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"
#include "game/ball/BallController.h"
#include "game/course/MoveAndRotate.h"

namespace zq {
namespace {

// What the run went through, noted as it happened.
struct Seen {
  // The flags are latched with |= in the frame loop and checked after it, so a state that lasts a
  // few frames is still remembered. For the timed gate and the bridge, the second flag also needs
  // the first to have been seen.
  bool timedGateOpened = false, timedGateClosed = false;
  bool bridgeDropped = false, bridgeRose = false;
  bool twoGateOpened = false, threeGateOpened = false;
  bool rodeLift = false;
  float highestLift = 0.0f;
  bool stormMoved = false;
  bool flashed = false;
  bool sawBrokenCrate = false;
  bool blastAliveAt39 = false, blastGoneAt41 = false;
  // Counted down after the loop, once for each of the 12 numbered bricks that can no longer be
  // found.
  int bricksLeft = 12;
};

class ElementsCourse : public ::testing::Test {
 protected:
  ElementsCourse() : setup(world) {}

  SceneObject* find(const char* name) { return world.find(name); }
  // A removed object counts as not shown, so a false result does not tell hidden from gone.
  bool shown(const char* name) {
    SceneObject* o = find(name);
    return o && o->activeInHierarchy();
  }
  // Gives an empty view when the object or its animator is absent, so the loop can poll an element
  // at any time; the comparison with a state name is then just false.
  std::string_view state(const char* animated) {
    SceneObject* o = find(animated);
    Animator* a = o ? o->getComponent<Animator>() : nullptr;
    return a ? a->currentState() : std::string_view();
  }

  // Declared ahead of world, so the capture is in place while the world and setup are built, and
  // outlives both.
  LogCapture logs;
  World world;
  GameSetup setup;
};

TEST_F(ElementsCourse, TheWinningScriptPassesEveryElementAndWins) {
  // The counter is not tied to this world, so the test compares the difference at the end instead
  // of expecting zero.
  const std::size_t errorsBefore = Log::errorCount();
  ASSERT_TRUE(setup.loadContent(ZQ_CONTENT_DIR));
  ASSERT_TRUE(setup.loadInputScript(std::string(ZQ_CONTENT_DIR) + "/inputs/ElementsCourse-win.json"));
  ASSERT_TRUE(world.scenes().loadNow("ElementsCourse")) << logs.text();

  Seen seen;
  int shockWaveSounds = 0;
  const glm::vec3 stormStart = find("Course/Thunderstorm")->transform().position();
  // 2700 frames of 0.02 s make 54 s of play. The frame numbers below convert the same way: 210 is
  // 4.2 s, 1800 is 36 s, 1950 is 39 s and 2050 is 41 s.
  for (int frame = 1; frame <= 2700; ++frame) {
    world.frame(0.02f);
    seen.timedGateOpened |= state("Course/timedGate Left") == "Opening";
    seen.timedGateClosed |= seen.timedGateOpened && state("Course/timedGate Right") == "Closing";
    seen.bridgeDropped |= state("Course/bridgeNearHinge/Half") == "Dropped";
    seen.bridgeRose |= seen.bridgeDropped && state("Course/bridgeFarHinge/Half") == "Rising";
    seen.twoGateOpened |= state("Course/twoGate Left") == "Opening";
    seen.threeGateOpened |= state("Course/threeGate Right") == "Opening";
    SceneObject* ball = find("Ball");
    // While the lift carries the ball, the ball is a child of the lift's Floor and is found under
    // that path; without this second lookup the ride would end the test at the assertion.
    if (!ball) ball = find("Course/Lift/Floor/Ball");
    ASSERT_NE(ball, nullptr) << "frame " << frame;
    seen.rodeLift |= ball->parent() && ball->parent()->name() == "Floor";
    if (SceneObject* lift = find("Course/Lift")) seen.highestLift = std::max(seen.highestLift, lift->transform().position().y);
    seen.stormMoved |= find("Course/Thunderstorm")->transform().position() != stormStart;
    seen.flashed |= shown("Course/Thunderstorm/Flash");
    seen.sawBrokenCrate |= find("BrokenCrate") != nullptr;
    // The blast is gone before the run ends, so its latest play count is copied out while the
    // object still exists.
    if (SceneObject* wave = find("Course/NuclearBlast/ShockWave")) shockWaveSounds = wave->getComponent<AudioSource>()->playCount();
    // Two samples, one on either side of 40 s, pin the end of the blast to a span of 2 s.
    if (frame == 1950) seen.blastAliveAt39 = find("Course/NuclearBlast") != nullptr;
    if (frame == 2050) seen.blastGoneAt41 = find("Course/NuclearBlast") == nullptr;
    if (frame == 210) {
      EXPECT_EQ(find("Course/Skull/Piece 0"), nullptr) << "the skull's pieces are gone after 3 s";
      EXPECT_EQ(find("Course/Skull/Glow"), nullptr);
      EXPECT_FALSE(shown("Course/GoBanner")) << "the banner hides itself after 4 s";
    }
    if (frame == 1800) {
      auto* wheel = find("Course/Wheel")->getComponent<MoveAndRotate>();
      EXPECT_FALSE(wheel->enabled()) << "the two switches stopped the wheel";
      EXPECT_FALSE(find("Course/Wheel/Blades")->getComponent<Animator>()->enabled());
    }
  }
  for (int i = 0; i < 12; ++i) {
    if (!find(("Course/Brick " + std::to_string(i)).c_str())) --seen.bricksLeft;
  }

  EXPECT_TRUE(seen.timedGateOpened);
  EXPECT_TRUE(seen.timedGateClosed);
  EXPECT_TRUE(seen.bridgeDropped);
  EXPECT_TRUE(seen.bridgeRose);
  EXPECT_TRUE(seen.twoGateOpened);
  EXPECT_TRUE(seen.threeGateOpened);
  EXPECT_TRUE(seen.rodeLift);
  EXPECT_NEAR(seen.highestLift, 4.0f, 1e-3f);
  EXPECT_TRUE(seen.stormMoved);
  EXPECT_TRUE(seen.flashed);
  EXPECT_GT(AudioMixer::of(world).playCount("thunder.wav"), 0u);
  EXPECT_TRUE(seen.sawBrokenCrate);
  EXPECT_NE(find("HealthItem"), nullptr) << "the crate left a health item";
  EXPECT_LT(seen.bricksLeft, 12) << "the axe knocked bricks down";
  EXPECT_TRUE(seen.blastAliveAt39);
  EXPECT_TRUE(seen.blastGoneAt41);
  EXPECT_EQ(shockWaveSounds, 1) << "the shock wave reached the scarecrow";
  EXPECT_FALSE(shown("Course/LayoutGuide"));
  EXPECT_TRUE(shown("Course/NukeSilo")) << "the fireworks pad armed the silo";
  EXPECT_EQ(world.time().physicsStep(), 0.01f) << "the slow-motion pad was crossed";
  EXPECT_EQ(QualitySettings::of(world).fogColor.a, 1.0f);

  const BallController* ball = world.findObjectOfType<BallController>(true);
  ASSERT_NE(ball, nullptr);
  EXPECT_TRUE(ball->levelWon());
  EXPECT_EQ(ball->health, 4);
  EXPECT_EQ(ball->respawnCount(), 0);
  EXPECT_EQ(Log::errorCount() - errorsBefore, 0u) << logs.text();
  // The finish marker is logged as a warning, so the counts match only if nothing else warned: one
  // marker plus one stray warning would give 2 against 1.
  EXPECT_EQ(logs.count(LogLevel::Warning), logs.count("FinishPoint")) << "no warning but the finish marker:\n" << logs.text();
}

}  // namespace
}  // namespace zq
