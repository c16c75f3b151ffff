// Target levels: hit damage and kill effects by the gun carried, the count and the win with
// its coins and progress, the countdown and its failure, the time bonus, one outcome per
// level, and the witch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/flow/GameManager.h"
#include "game/shooter/levels/EnemyHealth.h"
#include "game/shooter/levels/LevelOutcome.h"
#include "game/shooter/levels/WitchHit.h"
#include "tests/game/shooter/levels/TargetLevelFixture.h"

namespace zq {
namespace {

using Strikeframe::LevelOutcome;
using test::TargetLevelTest;

// Plays small target levels built as JSON by the fixture and checks what they leave behind:
// health, labels, panels, coins and the outcome. A test loads a scene, acts on a skull, the clock
// or the witch, then runs frames, because removals and panels come on later frames and not within
// the call. Coins and the static counters outlast a load, so tests that load several scenes set
// them again where a sum depends on it. Delays are checked from both sides, with one run ending
// just before and one just after.
TEST_F(TargetLevelTest, AHitTakesTheAmountOfTheGunCarried) {
  struct Case {
    const char* tag;
    float taken;
  };
  // One gun present: its row, then the last amount again; "Player10" and the plain "Player"
  // have no row of their own.
  const Case cases[] = {{"", 5},          {"Player", 5},         {"Player2", 20},        {"Player3", 40},
                        {"Player4", 60},  {"Player5", 80},       {"Player6", 86},        {"Player7", 90},
                        {"Player8", 100}, {"Player9", 110},      {"Player10", 65},       {"Snipers", 300},
                        {"SpecialPlayer", 400}, {"SpecialPlayer2", 500}, {"SpecialPlayer3", 700},
                        {"SpecialPlayer4", 1000}};
  // High enough that even the 1000 of "SpecialPlayer4" leaves the skull standing, so each amount
  // can be read as a plain difference.
  skullHealth = 5000;
  for (const Case& c : cases) {
    load(level(c.tag));
    // For "Player2" the row takes 10 and the closing step takes the same 10 again, which gives the
    // 20 in the table.
    skullAt(0).DeductHealth();
    EXPECT_FLOAT_EQ(skullAt(0).Enemyhealth, 5000 - c.taken) << c.tag;
  }
}

TEST_F(TargetLevelTest, TheSecondOfTwoGunsRowsStaysAsTheLastAmount) {
  json scene = level("Player2");
  // "Player10" has no row, but it still sets the last amount. The closing step therefore takes 65
  // and not a second 10, and 25 of the 100 is left.
  scene["objects"].push_back({{"name", "Gun2"}, {"tag", "Player10"}});
  load(scene);
  skullAt(0).DeductHealth();
  EXPECT_FLOAT_EQ(skullAt(0).Enemyhealth, 100 - 10 - 65) << "the Player2 row, then 65 for Player10";
  EXPECT_FLOAT_EQ(skullAt(0).deductHealth, 65);
}

TEST_F(TargetLevelTest, PlayerTwoNeedsFiveHitsAndEachHitShowsTheBarForASecond) {
  load(level("Player2"));
  // At 20 a hit, four hits bring 100 down to 20, and a fifth brings it to 0.
  for (int hit = 1; hit <= 4; ++hit) skullAt(0).DeductHealth();
  t.step();
  EXPECT_FLOAT_EQ(skullAt(0).Enemyhealth, 20);
  for (const char* part : {"Skull0Bar", "Skull0Shield", "Skull0Blast"}) EXPECT_TRUE(shown(part)) << part;
  // The four hits fell in one frame, so their parts go down together within this second.
  t.run(1.0f);
  for (const char* part : {"Skull0Bar", "Skull0Shield", "Skull0Blast"}) EXPECT_FALSE(shown(part)) << part;
  ASSERT_TRUE(shown("Skull0"));
  skullAt(0).DeductHealth();
  // The hit only lowers the health; the skull is taken away by the frames that follow.
  t.step(2);
  EXPECT_FALSE(shown("Skull0")) << "the fifth hit takes the skull";
  EXPECT_FALSE(shown("Skull0Visual"));
}

TEST_F(TargetLevelTest, AKillLeavesTheEffectOfTheGunCarried) {
  struct Case {
    const char* tag;
    std::vector<const char*> effects;
  };
  // A special gun leaves its own effect alone, "Snipers" the skull effect alone, and the plain
  // guns leave two.
  const Case cases[] = {{"SpecialPlayer", {"SG1Fx"}},    {"SpecialPlayer2", {"SG2Fx"}},
                        {"SpecialPlayer3", {"SG3Fx"}},   {"SpecialPlayer4", {"SG4Fx"}},
                        {"Snipers", {"SkullFx"}},        {"Player", {"SkullFx", "SpecialFx"}},
                        {"Player5", {"SkullFx", "SpecialFx"}}, {"Player10", {"SkullFx", "SpecialFx"}}};
  const std::vector<std::string> all = {"SkullFx", "SpecialFx", "SG1Fx", "SG2Fx", "SG3Fx", "SG4Fx"};
  for (const Case& c : cases) {
    // The fixture clears the score once per test, and saved coins outlast a load. Without these
    // two resets the second case would start from the first one's 100.
    Strikeframe::ScoreScript::scoreValue = 0;
    prefs().writeInt(prefkey::Coins, 0);
    // Two skulls, so that one kill does not win the level and add the win's coins to the 100
    // checked below.
    json scene = level(c.tag, 2);
    scene["objects"].push_back(object("Score", {{{"type", "Text"}}}));
    scene["objects"].push_back(object("ScoreKeeper", {{{"type", "ScoreScript"}}}));
    load(scene);
    kill(0);
    t.step(2);
    for (const std::string& fx : all) {
      // Checked in both directions: an effect that is not in the row must be absent, not just the
      // listed ones present.
      const bool expected = std::find(c.effects.begin(), c.effects.end(), fx) != c.effects.end();
      EXPECT_EQ(shown(fx), expected) << c.tag << ": " << fx;
    }
    EXPECT_FALSE(shown("Skull0")) << c.tag;
    EXPECT_EQ(counter().targetValue, 1) << c.tag;
    EXPECT_EQ(coins(), 100) << c.tag;
    EXPECT_EQ(text("Score"), " 100") << c.tag;
  }
}

TEST_F(TargetLevelTest, WithoutAGunATargetAtNoHealthStays) {
  // An empty tag makes level() leave the gun object out. The skull then stays at zero health,
  // neither counted nor paid for.
  load(level(""));
  kill(0);
  t.step(3);
  EXPECT_TRUE(shown("Skull0"));
  EXPECT_EQ(counter().targetValue, 0);
  EXPECT_EQ(coins(), 0);
}

TEST_F(TargetLevelTest, TheLastOfFiveTargetsWinsWithThreeHundredAndTheCoinsPerTarget) {
  prefs().writeInt(prefkey::LevelID, 0);  // a fresh save: no "LevelNum" yet
  load(level("Player2", 5, 10));
  EXPECT_FALSE(shown("FinishedPanel")) << "hidden at start";
  for (int n = 0; n < 4; ++n) kill(n);
  t.step(3);  // the coin figure shows a frame after it is worked out
  EXPECT_EQ(coins(), 400);
  EXPECT_EQ(text("Targets"), "Targets:4");
  EXPECT_EQ(text("TotalTargets"), "/5");
  EXPECT_EQ(text("TotTarg"), "Total targets : 40 coins");
  // Four targets at 10 coins make 40, and the win's 300 on top makes 340. The figure runs ahead of
  // the wallet, which so far holds just the four kills at 100.
  EXPECT_EQ(text("TotCoin"), "Total Coins : 340 coins");
  EXPECT_EQ(text("CoinText"), "8") << "40 coins over 5 targets";
  EXPECT_FALSE(LevelOutcome::of(t.world).won());

  kill(4);
  t.step();
  // The 400 from before, 100 for the fifth skull, 300 for the win and 5 x 10 for the targets: 850.
  EXPECT_EQ(coins(), 400 + 100 + 300 + 50);
  EXPECT_TRUE(LevelOutcome::of(t.world).won());
  EXPECT_EQ(prefs().readInt(prefkey::LevelNum), 2) << "winning level 1 opens level 2";
  EXPECT_EQ(prefs().readInt(prefkey::PassedLevels), 1);
  // The two runs close in on the delay of the panels: still hidden after about 1.4 s, shown after
  // about 1.52 s.
  t.run(1.4f);
  EXPECT_FALSE(shown("RewardPanel"));
  EXPECT_FALSE(shown("FinishedPanel"));
  t.run(0.12f);
  EXPECT_TRUE(shown("RewardPanel"));
  EXPECT_TRUE(shown("FinishedPanel"));
  EXPECT_TRUE(LevelOutcome::of(t.world).resultPanelShown());
  t.run(2.0f);
  EXPECT_EQ(coins(), 850) << "the win pays once";
}

TEST_F(TargetLevelTest, AReplayedLevelWinsWithoutMovingProgress) {
  // LevelID counts from 0 and LevelNum from 1. LevelID 1 is therefore level 2, well behind the
  // newest open level 5, and winning it again opens nothing.
  prefs().writeInt(prefkey::LevelID, 1);
  prefs().writeInt(prefkey::LevelNum, 5);
  prefs().writeInt(prefkey::PassedLevels, 4);
  load(level("Player3"));
  kill(0);
  t.step(2);
  EXPECT_TRUE(LevelOutcome::of(t.world).won());
  EXPECT_EQ(prefs().readInt(prefkey::LevelNum), 5);
  EXPECT_EQ(prefs().readInt(prefkey::PassedLevels), 4);

  prefs().writeInt(prefkey::LevelID, 4);  // the newest open level
  load(level("Player3"));
  EXPECT_FALSE(LevelOutcome::of(t.world).won()) << "a new scene starts open";
  kill(0);
  t.step(2);
  // LevelID 4 is level 5, the same as LevelNum, so this win opens level 6 and raises the passed
  // levels from 4 to 5.
  EXPECT_EQ(prefs().readInt(prefkey::LevelNum), 6);
  EXPECT_EQ(prefs().readInt(prefkey::PassedLevels), 5);
}

TEST_F(TargetLevelTest, ATargetTakenUnderByManyRaysCountsOnce) {
  load(level("Player9", 2, 10));
  // "Player9" takes 110 a hit, so the first ray already puts the skull's 100 below zero. The other
  // five rays and the two direct calls must add nothing. With two targets in the level, a double
  // count would also show up as a win.
  for (int ray = 0; ray < 6; ++ray) skullAt(0).DeductHealth();
  skullAt(0).DestroySkull();
  skullAt(0).DestroySkull();
  t.step(2);
  EXPECT_EQ(counter().targetValue, 1);
  EXPECT_EQ(coins(), 100);
  EXPECT_FALSE(LevelOutcome::of(t.world).won());
}

TEST_F(TargetLevelTest, TheCountdownShowsMinutesAndTwoDigitSeconds) {
  // Seconds are cut and not rounded: just under 65.5 reads 1:05, and six seconds later about 59.5
  // reads 0:59.
  load(level("Player", 1, 10, 65.5f));
  EXPECT_EQ(text("TimerLabel"), "1:05");
  t.run(6.0f);
  EXPECT_EQ(text("TimerLabel"), "0:59");
}

TEST_F(TargetLevelTest, UnderASecondLeftTheTimerFailsTheLevelOnceAndShowsThePanelLater) {
  load(level("Player", 1, 10, 3.0f));
  int raised = 0;
  clock().TimerEvent.addListener([&] { ++raised; });
  EXPECT_EQ(text("TimerLabel"), "0:02");
  // Starts at 1 because load() has already run the first frame.
  int frames = 1;
  // The limit ends the loop if the event is never raised; the count below then fails instead of
  // the test hanging.
  while (raised == 0 && frames < 200) {
    t.step();
    ++frames;
  }
  // At about 0.02 s a frame, 100 frames leave 1.00 on the clock and frame 101 leaves 0.98, the
  // first value under one.
  EXPECT_EQ(frames, 101) << "the frame the seconds left fall below one";
  EXPECT_EQ(text("TimerLabel"), "0:00");
  // The last fraction of a second is dropped: failing puts the clock at zero, so the label and the
  // field agree.
  EXPECT_FLOAT_EQ(clock().timecount, 0.0f);
  EXPECT_TRUE(LevelOutcome::of(t.world).failed());
  // Hidden at 1.48 s and shown by 1.52 s after the failure, which places the delay at about 1.5 s.
  t.run(1.48f);
  EXPECT_FALSE(shown("FailedPanel"));
  t.run(0.04f);
  EXPECT_TRUE(shown("FailedPanel"));
  EXPECT_TRUE(LevelOutcome::of(t.world).resultPanelShown());
  t.run(3.0f);
  EXPECT_EQ(raised, 1) << "not raised again on later frames";
  EXPECT_EQ(t.logs.count("LevelFailed"), 1u);
  EXPECT_EQ(text("TimerLabel"), "0:00");

  kill(0);  // a failed level is not won
  t.step(2);
  EXPECT_FALSE(LevelOutcome::of(t.world).won());
  EXPECT_EQ(coins(), 100) << "the target's own score only";
  // Longer than the delay of the win panels, so a win sequence started by mistake would be visible
  // by now.
  t.run(2.0f);
  EXPECT_FALSE(shown("RewardPanel"));
  EXPECT_FALSE(shown("FinishedPanel"));
}

TEST_F(TargetLevelTest, AWonLevelDoesNotFailWhenTheCountdownEnds) {
  load(level("Player", 1, 10, 3.0f));
  int raised = 0;
  clock().TimerEvent.addListener([&] { ++raised; });
  kill(0);
  // Longer than the whole three-second clock, so a countdown that took no notice of the win would
  // have raised its event.
  t.run(4.0f);
  EXPECT_TRUE(LevelOutcome::of(t.world).won());
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(shown("FailedPanel"));
  EXPECT_TRUE(shown("FinishedPanel"));
}

TEST_F(TargetLevelTest, ThePausedShooterHoldsTheCountdownAndTheGame) {
  load(level("Player", 1, 10, 30.0f));
  // Set after load(), because the manager that Ginstance refers to comes with the scene.
  GameManager::Ginstance->Pause1 = true;
  const float left = clock().timecount;
  t.run(2.0f);
  EXPECT_FLOAT_EQ(clock().timecount, left);
  EXPECT_EQ(t.world.time().timeScale(), 0.0f);
}

TEST_F(TargetLevelTest, TheTimeBonusPaysWithMoreThanAMinuteLeftAndTheMarkSet) {
  struct Case {
    float left;
    int destroyedWhenRecorded;
    int bonus;
  };
  // Just the first row meets both conditions: more than 60 s left and a mark of 3. Exactly 60 s
  // pays nothing, and neither does a mark of 2.
  const Case cases[] = {{61, 3, 10}, {60, 3, 0}, {30, 3, 0}, {61, 2, 0}};
  for (const Case& c : cases) {
    // Both marks are static, so each case writes them afresh before its scene loads.
    Strikeframe::Destructable::TC3 = false;
    Strikeframe::Destructable::TC1 = c.destroyedWhenRecorded;
    prefs().writeInt(prefkey::Coins, 0);
    load(level("Player", 1, 10, c.left));
    // The frame run by load() has taken a little off the clock, so the exact value is put back;
    // the 60 s row is meant to sit right on the limit.
    clock().timecount = c.left;
    clock().Time_Coins();
    EXPECT_EQ(coins(), c.bonus) << c.left << " s, " << c.destroyedWhenRecorded << " recorded";
  }
}

TEST_F(TargetLevelTest, TheWinsHookCarriesTheTimeBonus) {
  // The mark is set when the last kill of a plain gun left three targets down.
  json scene = level("Player", 3, 0, 100.0f);
  // Binds the clock's Time_Coins to the win's event in the scene data, so the bonus is paid
  // without the test calling it.
  fieldsOf(scene, "Win")["LevelWon"] = {
      {{"target", "Clock"}, {"component", "Timer"}, {"operation", "Time_Coins"}}};
  load(scene);
  for (int n = 0; n < 3; ++n) kill(n);
  t.step(2);
  // The level pays 0 coins per target, which leaves kills, win and time bonus: 610.
  EXPECT_EQ(coins(), 3 * 100 + 300 + 10);
}

class WitchTest : public TargetLevelTest {
 protected:
  WitchTest() {
    // The clips move nothing. Their names, lengths and loop flag are what count, as the tests read
    // which clip is playing and when it ends.
    AnimationLibrary::of(t.world).addAnimationText("Witch", R"({"clips": {
      "idleBreathe": {"length": 1, "loop": true, "tracks": []},
      "castSpell1": {"length": 2, "tracks": []},
      "death": {"length": 1, "tracks": []}}})");
  }
  static json witch() {
    // Automatic playing is off, so the idle clip seen after loading was started by a script and
    // not by the player's own setting.
    json w = object("Witch", {{{"type", "ClipPlayer"}, {"fields", {{"clips", "Witch"}, {"playAutomatically", false}}}},
                              {{"type", "AudioSource"}, {"fields", {{"clip", "laugh"}}}},
                              {{"type", "WitchHit"},
                               {"fields", {{"shield", ref("Shield")}, {"witch", ref("Witch")}, {"witchLaugh", ref("Witch")}}}}});
    w["children"] = {hidden("Shield")};
    return w;
  }
  std::string clip() { return std::string(t.component<ClipPlayer>("Witch").playingClip()); }
};

TEST_F(WitchTest, AHitRaisesTheShieldWithALaughWhileSheCasts) {
  json scene = level("Player");
  scene["objects"].push_back(witch());
  load(scene);
  EXPECT_EQ(clip(), "idleBreathe");
  t.component<Strikeframe::WitchHit>("Witch").EnableShield();
  EXPECT_TRUE(shown("Shield"));
  EXPECT_EQ(clip(), "castSpell1");
  EXPECT_EQ(t.component<AudioSource>("Witch").playCount(), 1);
  // The shield is still up at 0.48 s and down by 0.52 s, a delay of about half a second that is
  // independent of the longer cast clip.
  t.run(0.48f);
  EXPECT_TRUE(shown("Shield"));
  t.run(0.04f);
  EXPECT_FALSE(shown("Shield"));
  EXPECT_EQ(clip(), "castSpell1");
  // Brings the time since the hit to about 2.02 s, just past the 2 s of the cast clip, so she is
  // back to idling.
  t.run(1.5f);
  EXPECT_EQ(clip(), "idleBreathe");
}

TEST_F(WitchTest, TheWinKillsTheWitchNamedOrTheOneSpawnedAtRunTime) {
  json scene = level("Player");
  scene["objects"].push_back(witch());
  fieldsOf(scene, "Win")["die"] = ref("Witch");
  load(scene);
  kill(0);
  t.step(2);
  EXPECT_EQ(clip(), "death");

  // A fresh scene whose win names no witch. The same witch now comes from a template, so the win
  // has to find her in the running level.
  scene = level("Player");
  json spawned = witch();
  scene["templates"].push_back({{"name", "WitchTemplate"}, {"object", spawned}});
  scene["objects"].push_back(
      object("WitchSpawn", {{{"type", "WitchInstantiate"}, {"fields", {{"WitchInsta", "WitchTemplate"}}}}}));
  load(scene);
  ASSERT_TRUE(shown("Witch")) << "spawned when the level woke";
  kill(0);
  t.step(2);
  EXPECT_EQ(clip(), "death");

  load(level("Player"));  // no witch at all: the win goes on without her
  kill(0);
  t.step(2);
  EXPECT_TRUE(LevelOutcome::of(t.world).won());
  EXPECT_EQ(t.logs.count(LogLevel::Error), 0u) << t.logs.text();
}

TEST_F(TargetLevelTest, AnEnemyHealthBarShowsOnceHurtAndItsObjectGoesAtNoHealth) {
  json scene = level("Player");
  json enemy = object("Enemy", {{{"type", "EnemyHealth"}, {"fields", {{"maxHealth", 50}, {"healthBarUI", ref("EnemyBar")}}}}});
  // The bar is active in the scene, so its absence after loading shows that the component hides it
  // at full health.
  enemy["children"] = {object("EnemyBar")};
  scene["objects"].push_back(enemy);
  load(scene);
  auto& enemyHealth = t.component<Strikeframe::EnemyHealth>("Enemy");
  EXPECT_FLOAT_EQ(enemyHealth.health, 50);
  EXPECT_FALSE(shown("EnemyBar"));
  // The field takes the value as written; the next frame brings it back to 50.
  enemyHealth.health = 80;
  t.step();
  EXPECT_FLOAT_EQ(enemyHealth.health, 50) << "clamped to the maximum";
  enemyHealth.health = 10;
  t.step();
  EXPECT_TRUE(shown("EnemyBar"));
  enemyHealth.health = 0;
  t.step();
  EXPECT_FALSE(shown("Enemy"));
}

}  // namespace
}  // namespace zq
