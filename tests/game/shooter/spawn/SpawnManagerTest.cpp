// The respawn point: the countdown on its panel, automatic and keyed respawns, where and how
// the player comes back, and two points watching one player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/shooter/spawn/SpawnManager.h"
#include "tests/game/shooter/PlayerFixture.h"
#include "tests/game/shooter/spawn/TestHealth.h"

namespace zq {
namespace {

using Strikeframe::SpawnManager;

// A respawn point at (10, 1, 20) with its panel and message, and a second one at (-10, 1, 20)
// without a panel; `fields` and `otherFields` are their SpawnManager settings.
std::string spawnPoints(const std::string& fields, const std::string& otherFields) {
  // The panel starts inactive, and the helpers below rely on find() returning null while it is
  // hidden. The ids "panel" and "message" are what the tests' {"ref": ...} settings point to.
  return R"({"name": "Point", "position": [10, 1, 20], "components": [
      {"type": "AudioSource"},
      {"type": "SpawnManager", "fields": )" +
         fields + R"(}]},
    {"id": "panel", "name": "Panel", "active": false, "children": [
      {"id": "message", "name": "Message", "components": [{"type": "Text"}]}]},
    {"name": "OtherPoint", "position": [-10, 1, 20], "components": [
      {"type": "SpawnManager", "fields": )" +
         otherFields + "}]}";
}

class SpawnTest : public test::PlayerTest {
 protected:
  /// The player with a health of 100, the main point set by `fields` and the other point by
  /// `otherFields` (it watches no one unless a test gives it the player).
  void load(const std::string& fields, const std::string& otherFields = R"({"autoSpawn": true})") {
    // A failed ASSERT here leaves only load(), not the test that called it.
    ASSERT_TRUE(loadPlayer(spawnPoints(fields, otherFields)));
    health = &t.object("Player").addComponent<test::TestHealth>();
    // The health is already on the player when the point gets him, and both are in place before
    // settle(); a player without one is only logged, as the last test shows.
    point().player = &t.object("Player");
    settle();
  }
  SpawnManager& point() { return t.component<SpawnManager>("Point"); }
  SpawnManager& otherPoint() { return t.component<SpawnManager>("OtherPoint"); }
  std::string message() { return t.world.find("Panel") ? t.component<Text>("Message").text : "(panel hidden)"; }
  bool panelShown() { return t.world.find("Panel") != nullptr; }
  void die() {
    // Sets the field directly instead of calling TakeDamage, then runs one frame so that the
    // points can notice the death.
    health->health = 0;
    frame();
  }

  test::TestHealth* health = nullptr;
};

TEST_F(SpawnTest, AnAutomaticPointCountsThreeTwoOneAndBringsThePlayerBackAfterThreeSeconds) {
  load(R"({"shape": 1, "radius": 2, "time": 3, "autoSpawn": true, "sound": "respawn",
           "panel": {"ref": "panel"}, "message": {"ref": "message"}})");
  // Differs from the default of 100, so that a respawn which restored a fixed 100 would fail the
  // check below.
  health->maxHealth = 80;
  die();
  EXPECT_TRUE(panelShown());
  std::vector<std::string> shown{message()};
  // Starts at 1 because die() has already run the frame he died in; the check below takes that
  // frame off again: 3 s / 0.02 s = 150. The limit of 400 ends the loop if he never comes back.
  int frames = 1;
  while (!health->IsAlive() && frames < 400) {
    frame();
    ++frames;
    if (!health->IsAlive()) {
      // Only changes are kept, so the many frames showing the same number leave one entry. The
      // last entry has no number: the count has run out but he is not back yet.
      if (message() != shown.back()) shown.push_back(message());
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Respawn after: 3", "Respawn after: 2", "Respawn after: 1",
                                             "Respawn after: "}));
  EXPECT_NEAR(frames - 1, 150, 1) << "3 s of 0.02 s frames after the frame he died in";
  EXPECT_EQ(health->health, 80) << "back at his maximum";
  const glm::vec3 p = position();
  EXPECT_LE(glm::length(glm::vec2(p.x - 10.0f, p.z - 20.0f)), 2.0f + 1e-4f) << "inside the point's circle";
  EXPECT_EQ(t.component<AudioSource>("Point").playCount(), 1);
  frame();
  EXPECT_FALSE(panelShown()) << "the panel goes once he is alive";
  // The countdown is back at the full `time`, ready for the next death.
  EXPECT_FLOAT_EQ(point().displayTime, 3.0f);
  EXPECT_FALSE(point().isCalled);
  EXPECT_EQ(point().respawnCount(), 1);
}

TEST_F(SpawnTest, AKeyedPointAsksForItsKeyAfterTheDelayAndRespawnsOnThePressFrame) {
  // The setting names are spelled as the component reads them. Shape 0 is a box centred on the
  // point: weight 2 spans x from 9 to 11 and lenght 4 spans z from 18 to 22, half to each side.
  load(R"({"shape": 0, "lenght": 4, "weight": 2, "time": 1, "spawnKey": "R",
           "panel": {"ref": "panel"}, "message": {"ref": "message"}})");
  die();
  EXPECT_EQ(message(), "Respawn after: 1");
  // Three times the delay, so a keyed point that respawned by itself would be caught.
  t.run(3.0f);
  EXPECT_FALSE(health->IsAlive()) << "no respawn without the key";
  EXPECT_EQ(message(), "Respawn after: Press the \"R\" Key");
  press(Key::R);
  frame();
  EXPECT_TRUE(health->IsAlive()) << "the press frame itself";
  const glm::vec3 p = position();
  EXPECT_GE(p.x, 9.0f);
  EXPECT_LE(p.x, 11.0f);
  EXPECT_GE(p.z, 18.0f);
  EXPECT_LE(p.z, 22.0f);
}

TEST_F(SpawnTest, ThePlayerComesBackFacingTheSetRotationAndKeepsFacingIt) {
  load(R"({"time": 0.5, "autoSpawn": true, "rotation": [0, 90, 0]})");
  die();
  t.run(1.0f);
  ASSERT_TRUE(health->IsAlive());
  // Half a second more of frames gives the look time to turn him back if it still held the old
  // heading.
  t.run(0.5f);
  EXPECT_NEAR(t.object("Player").transform().eulerAngles().y, 90.0f, 0.5f)
      << "the look aims for the new heading, not the one he died with";
}

TEST_F(SpawnTest, OfTwoPointsTheFirstToRespawnWinsAndTheOtherLetsGo) {
  // The keyed point prompts after 0.5 s; the automatic one brings him back after 1 s.
  load(R"({"time": 0.5, "spawnKey": "R", "panel": {"ref": "panel"}, "message": {"ref": "message"}})",
       R"({"time": 1, "autoSpawn": true})");
  otherPoint().player = &t.object("Player");
  // load() settled while this point had no player, so it is given the health here as well.
  otherPoint().Health(health);
  // The second death shows that both points are ready again after a respawn that only one of them
  // made.
  for (int death = 0; death < 2; ++death) {
    die();
    // 1.2 s is past the automatic point's 1 s, while the keyed point has been prompting since 0.5
    // s and gets no key.
    t.run(1.2f);
    ASSERT_TRUE(health->IsAlive()) << "death " << death;
    EXPECT_NEAR(position().x, -10.0f, 1.0f) << "at the automatic point";
    EXPECT_FALSE(panelShown());
  }
  EXPECT_EQ(otherPoint().respawnCount(), 2) << "a point without a panel respawns every death, not only the first";
  EXPECT_EQ(SpawnManager::respawnsIn(t.world), 2);
  const glm::vec3 before = position();
  // The keyed point was still waiting for R when the other one won; a prompt left over from that
  // death would move him now.
  press(Key::R);
  frame();
  EXPECT_EQ(point().respawnCount(), 0) << "R while alive moves no one";
  EXPECT_NEAR(glm::length(position() - before), 0.0f, 0.05f);
}

TEST_F(SpawnTest, APlayerWithoutHealthIsNeverRespawned) {
  // Loads the player directly because load() would give him a health. With a time of 0 and
  // autoSpawn on, nothing but the missing health holds the respawn back.
  ASSERT_TRUE(loadPlayer(spawnPoints(R"({"time": 0, "autoSpawn": true})", "{}")));
  point().player = &t.object("Player");
  t.run(1.0f);
  EXPECT_EQ(point().respawnCount(), 0);
  EXPECT_TRUE(t.logs.contains("no health to watch"));
}

}  // namespace
}  // namespace zq
