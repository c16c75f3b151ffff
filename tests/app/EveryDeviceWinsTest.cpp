#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessRun.h"

namespace zq {
namespace {

// The test course is won the same way with each input device: the keyboard (W, E), a game
// controller (stick or DPAD, right shoulder) and the mouse on the on-screen hold and turn
// buttons. Each script runs to its end plus one second, with no frame count given.
class EveryDeviceWins : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryDeviceWins, TheTestCourse) {
  HeadlessOptions o;
  o.contentDir = ZQ_CONTENT_DIR;
  o.scene = "TestCourse";
  o.inputFile = std::string(ZQ_CONTENT_DIR) + "/inputs/" + GetParam();
  o.memoryOnlySave = true;
  const auto summary = runHeadless(o);
  ASSERT_FALSE(summary.contains("error")) << summary.dump();
  EXPECT_EQ(summary["won"], true) << summary.dump();
  EXPECT_EQ(summary["health"], 4);
  EXPECT_EQ(summary["frames"], 2451);  // last event 2400, then one second of 0.02 s frames
  EXPECT_EQ(summary["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, EveryDeviceWins,
                         ::testing::Values("TestCourse-win.json", "TestCourse-win-pad.json", "TestCourse-win-mouse.json"));

}  // namespace
}  // namespace zq
