#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessRun.h"

namespace zq {
namespace {

// The shooter menu's script clicks "Play the range", waits for the bar and presses the key.
TEST(ShooterMenuRun, TheShippedScriptLoadsTheRangeBehindTheBar) {
  HeadlessOptions o;
  o.contentDir = ZQ_CONTENT_DIR;
  o.scene = "ShooterMenu";
  o.inputFile = std::string(ZQ_CONTENT_DIR) + "/inputs/ShooterMenu-load.json";
  o.frames = -1;
  o.memoryOnlySave = true;
  const auto summary = runHeadless(o);
  ASSERT_FALSE(summary.contains("error")) << summary.dump();
  EXPECT_EQ(summary["scene"], "ShooterRange") << summary.dump();
  EXPECT_TRUE(summary.contains("shooter"));
  EXPECT_EQ(summary["errors"], 0);
}

}  // namespace
}  // namespace zq
