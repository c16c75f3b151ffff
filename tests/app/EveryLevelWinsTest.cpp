// Every scene of the build that ships a winning input script (content/inputs/<Scene>-win.json)
// is won by it, headless, without an error: a change that breaks a level fails here.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/HeadlessRun.h"

namespace zq {
namespace {

TEST(EveryLevelWins, WithItsShippedScript) {
  std::ifstream buildFile(std::string(ZQ_CONTENT_DIR) + "/build.json");
  const nlohmann::json build = nlohmann::json::parse(buildFile);
  int played = 0;
  for (const auto& scene : build["scenes"]) {
    const std::string name = scene.get<std::string>();
    const std::string script = std::string(ZQ_CONTENT_DIR) + "/inputs/" + name + "-win.json";
    if (!std::filesystem::exists(script)) continue;
    HeadlessOptions o;
    o.contentDir = ZQ_CONTENT_DIR;
    o.scene = name;
    o.inputFile = script;
    o.memoryOnlySave = true;
    const auto summary = runHeadless(o);
    EXPECT_EQ(summary["won"], true) << name << ": " << summary.dump();
    EXPECT_EQ(summary["errors"], 0) << name << ": " << summary.dump();
    ++played;
  }
  EXPECT_GE(played, 6) << "five course levels and the test course";
}

}  // namespace
}  // namespace zq
