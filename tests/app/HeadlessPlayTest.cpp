#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessRun.h"

namespace zq {
namespace {

// The shipped input scripts play their courses to their ends.
nlohmann::ordered_json play(const std::string& script, int frames, const std::string& scene = "TestCourse") {
  HeadlessOptions o;
  o.contentDir = ZQ_CONTENT_DIR;
  o.scene = scene;
  o.inputFile = std::string(ZQ_CONTENT_DIR) + "/inputs/" + script;
  o.frames = frames;
  o.memoryOnlySave = true;
  return runHeadless(o);
}

TEST(HeadlessPlay, TheWinningScriptWinsTheTestCourse) {
  const auto summary = play("TestCourse-win.json", 2500);
  ASSERT_FALSE(summary.contains("error")) << summary.dump();
  EXPECT_EQ(summary["scene"], "TestCourse");
  EXPECT_EQ(summary["won"], true) << summary.dump();
  EXPECT_EQ(summary["game_over"], false);
  EXPECT_EQ(summary["health"], 4);
  EXPECT_EQ(summary["diamond"], 10);       // two plain diamonds, 5 each
  EXPECT_EQ(summary["total_diamond"], 2);  // two persistent gems
  EXPECT_EQ(summary["errors"], 0);
}

TEST(HeadlessPlay, TheLosingScriptRunsOutOfHealth) {
  const auto summary = play("TestCourse-lose.json", 2000);
  ASSERT_FALSE(summary.contains("error")) << summary.dump();
  EXPECT_EQ(summary["won"], false);
  EXPECT_EQ(summary["health"], 0) << summary.dump();
  EXPECT_EQ(summary["respawns"], 4) << "every fall cost a point and brought the ball back";
  EXPECT_EQ(summary["game_over"], true);
  EXPECT_EQ(summary["errors"], 0);
}

TEST(HeadlessPlay, TheWinningScriptWinsTheElementsCourse) {
  const auto summary = play("ElementsCourse-win.json", 2700, "ElementsCourse");
  ASSERT_FALSE(summary.contains("error")) << summary.dump();
  EXPECT_EQ(summary["scene"], "ElementsCourse");
  EXPECT_EQ(summary["won"], true) << summary.dump();
  EXPECT_EQ(summary["health"], 4);
  EXPECT_EQ(summary["respawns"], 0);
  EXPECT_EQ(summary["diamond"], 20);  // four plain diamonds on the racing line
  EXPECT_EQ(summary["errors"], 0);
}

// The shooter range: walking, running, a jump onto the block, the ladder and its top; and a
// stretch on a game controller between two on the keyboard.
TEST(HeadlessPlay, TheWalkingScriptEndsOnTopOfTheLadderTower) {
  const auto summary = play("ShooterRange-walk.json", -1, "ShooterRange");
  ASSERT_TRUE(summary.contains("shooter")) << summary.dump();
  const auto& shooter = summary["shooter"];
  EXPECT_NEAR(shooter["position"][1].get<double>(), 5.6 + 0.95, 0.02) << "standing on the tower's top";
  EXPECT_GT(shooter["position"][2].get<double>(), 37.5);
  EXPECT_LT(shooter["position"][2].get<double>(), 41.0);
  EXPECT_EQ(shooter["grounded"], true);
  EXPECT_EQ(shooter["on_ladder"], false);
  EXPECT_EQ(shooter["input_device"], "KeyboardAndMouse");
  EXPECT_EQ(shooter["health"], 100);
  EXPECT_EQ(summary["errors"], 0);
}

TEST(HeadlessPlay, ThePadScriptWalksOnTheControllerAndBack) {
  const auto summary = play("ShooterRange-pad.json", -1, "ShooterRange");
  ASSERT_TRUE(summary.contains("shooter")) << summary.dump();
  const auto& shooter = summary["shooter"];
  // 4 m on the keyboard, 9.6 m on the stick with a turn out and back, 4.8 m on the keyboard.
  EXPECT_NEAR(shooter["position"][2].get<double>(), 19.7, 0.3) << summary.dump();
  EXPECT_GT(shooter["position"][0].get<double>(), 0.5) << "the stick's turn moved the lane sideways";
  EXPECT_EQ(shooter["grounded"], true);
  EXPECT_EQ(shooter["input_device"], "KeyboardAndMouse");
  EXPECT_EQ(summary["errors"], 0);
}

// Every weapon fired, two reloads, a crate thrown, three weapons taken from the ground (the
// last the grenade, thrown at the end) and the five training dummies knocked out.
TEST(HeadlessPlay, TheFireScriptKnocksOutEveryDummy) {
  const auto summary = play("ShooterRange-fire.json", -1, "ShooterRange");
  ASSERT_TRUE(summary.contains("shooter")) << summary.dump();
  const auto& shooter = summary["shooter"];
  EXPECT_EQ(shooter["dummies_down"], 5) << summary.dump();
  EXPECT_EQ(shooter["weapon"], "Grenade") << "taken from the ground in place of the launcher";
  EXPECT_EQ(shooter["magazine"], 0);
  EXPECT_EQ(shooter["reserve"], 3);
  EXPECT_EQ(summary["errors"], 0);
}

TEST(HeadlessPlay, TheHurtScriptDiesAtTheLastDropAndComesBackOnThePlatform) {
  // Past the corner the script takes the grenade lying there and throws it at its own feet.
  const auto blasted = play("ShooterRange-hurt.json", 1370, "ShooterRange");
  ASSERT_TRUE(blasted.contains("shooter")) << blasted.dump();
  EXPECT_EQ(blasted["shooter"]["weapon"], "Grenade");
  EXPECT_EQ(blasted["shooter"]["health"], 40) << "the blast took 60 from the full health regained on the bank";

  const auto summary = play("ShooterRange-hurt.json", -1, "ShooterRange");
  ASSERT_TRUE(summary.contains("shooter")) << summary.dump();
  const auto& shooter = summary["shooter"];
  EXPECT_NEAR(shooter["position"][1].get<double>(), 1.95, 0.02) << summary.dump();
  EXPECT_NEAR(shooter["position"][2].get<double>(), 29.0, 2.5);
  EXPECT_EQ(shooter["health"], 100);
  EXPECT_EQ(shooter["respawns"], 1);
  EXPECT_EQ(summary["errors"], 0);
}

TEST(HeadlessPlay, OnlyAShooterSceneReportsTheShooterBlock) {
  EXPECT_FALSE(play("TestCourse-win.json", 10).contains("shooter"));
}

TEST(HeadlessPlay, BadStartsAreReportedNotPlayed) {
  HeadlessOptions o;
  o.contentDir = ZQ_CONTENT_DIR;
  o.memoryOnlySave = true;
  o.scene = "NoSuchScene";
  EXPECT_TRUE(runHeadless(o).contains("error"));
  o.scene = "TestCourse";
  o.inputFile = "/nonexistent/input.json";
  EXPECT_TRUE(runHeadless(o).contains("error"));
}

}  // namespace
}  // namespace zq
