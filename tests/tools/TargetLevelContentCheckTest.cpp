// The content checker on target levels and gun panels: a target total that is not the level's
// targets, a counter label's name twice, and gun lists short of the 18 guns.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/RegisterComponents.h"
#include "tools/content_check/ContentCheck.h"

namespace zq {
namespace {

namespace fs = std::filesystem;

// Builds a small content folder on disk for each test: a build list with the one scene "Levels"
// and the one template "Gun". A test writes that scene through problems() and compares the
// complete list that comes back, so an unexpected problem from another check fails it too.
class TargetLevelContentCheck : public ::testing::Test {
 protected:
  // The checker looks component types up in the global registry, so they must be registered before
  // the first check runs.
  static void SetUpTestSuite() { registerAllComponents(); }

  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string; afterwards it holds the real path.
    std::string pattern = (fs::path(::testing::TempDir()) / "zq_levels_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directories(dir_ / "scenes");
    fs::create_directories(dir_ / "templates");
    std::ofstream(dir_ / "build.json") << R"({"scenes": ["Levels"]})";
    std::ofstream(dir_ / "templates/Gun.json") << R"({"name": "Gun", "object": {"name": "Gun", "tag": "Player"}})";
  }
  void TearDown() override {
    // The error_code overload keeps a failed clean-up from throwing out of the teardown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Takes the elements of the scene's "objects" array as comma-separated text without the
  // brackets. The output stream is a temporary that closes at the end of its statement, so the
  // file is complete before the checker reads it. The file path is left out of the results because
  // the folder's name changes from run to run.
  std::vector<std::string> problems(const std::string& objects) {
    std::ofstream(dir_ / "scenes/Levels.json") << R"({"objects": [)" + objects + "]}";
    std::vector<std::string> found;
    for (const LoadError& e : checkContent(dir_.string()).problems) {
      found.push_back(e.objectPath + " " + e.field + ": " + e.message);
    }
    return found;
  }

  static std::string skull(const std::string& name, const std::string& counter) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Destructable", "fields": {"targetCount": {"ref": ")" +
           counter + R"("}}}]})";
  }
  // The id and the name are the same text: skull() refers to the id, while the expected problems
  // show the name.
  static std::string counter(const std::string& id, int total) {
    return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "components": [{"type": "TargetCount", "fields":
        {"totalTargetValue": )" + std::to_string(total) + "}}]}";
  }

  fs::path dir_;
};

// Level1 asks for 2 and has A and B, so it yields nothing. Level2 asks for 3 and has only C,
// Level3 asks for 1 and has none. The doubled "Targets" gives a single problem and the lone
// "CoinText" none.
TEST_F(TargetLevelContentCheck, EachLevelsTotalIsItsTargetsAndTheCounterLabelsAreUnique) {
  EXPECT_EQ(problems(counter("Level1", 2) + "," + skull("A", "Level1") + "," + skull("B", "Level1") + "," +
                     counter("Level2", 3) + "," + skull("C", "Level2") + "," + counter("Level3", 1) + "," +
                     R"({"name": "Targets"}, {"name": "Targets"}, {"name": "CoinText"})"),
            (std::vector<std::string>{
                "Level2 TargetCount.totalTargetValue: 3, but the level has 1 targets counting on it",
                "Level3 TargetCount.totalTargetValue: 1, but the level has 0 targets counting on it",
                "Targets : 2 objects carry this name; the level counter takes the first",
            }));
}

TEST_F(TargetLevelContentCheck, GunListsHoldAllEighteenGuns) {
  std::string guns, prices, names;
  for (int n = 0; n < 18; ++n) {
    guns += std::string(n ? "," : "") + "\"Gun\"";
    prices += std::string(n ? "," : "") + std::to_string(n * 100);
    names += std::string(n ? "," : "") + "\"Gun " + std::to_string(n) + "\"";
  }
  const std::string whole = R"({"vehicles": [)" + guns + R"(], "Values": [)" + prices + R"(], "gunNames": [)" + names + "]";
  // Panel has 18 entries in each list and stays out of the result. Tab's two guns start at 17, so
  // they would take 17 and 18, while a list of 18 ends at 17.
  EXPECT_EQ(problems(R"({"name": "Panel", "components": [{"type": "VehicleSelect", "fields": )" + whole + R"(}}]},
      {"name": "Garage", "components": [{"type": "VehicleSpawn", "fields": {"vehicles": ["Gun"], "Values": [0],
        "gunNames": ["Gun 0"]}}]},
      {"name": "Tab", "components": [{"type": "SpecialVehicleSelect", "fields": {"vehicles": ["Gun", "Gun"],
        "Values": [0], "gunNames": ["a", "b"], "firstGun": 17}}]})"),
            (std::vector<std::string>{
                "Garage VehicleSpawn.vehicles: 1 entries; the gun list has 18",
                "Garage VehicleSpawn.Values: 1 entries; the gun list has 18",
                "Garage VehicleSpawn.gunNames: 1 entries; the gun list has 18",
                "Tab SpecialVehicleSelect.vehicles: 2 guns with 1 prices and 2 names",
                "Tab SpecialVehicleSelect.firstGun: guns 17 to 18 are not all in the gun list of 18",
            }));
}

}  // namespace
}  // namespace zq
