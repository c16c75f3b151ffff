// The target levels' hit path. BM_DeductHealth: one ray hit on a skull in a play scene of 45
// levels (about 1400 objects, one level shown), which looks up the gun carried by 14 tags,
// against BM_DeductHealth_HashLookups, the same 14 tags looked up in a hash set (the cost a
// tag index would give). BM_TargetLevelFrame: a frame of a level under automatic fire (a hit
// every 0.1 s on one of its skulls, whose bars, shields and flashes come and go), with its
// heap allocations per frame (the target is 0).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"
#include "game/shooter/levels/Destructable.h"
#include "game/shooter/levels/GunTags.h"
#include "tests/support/AllocationCounter.h"

namespace {

using json = nlohmann::json;

constexpr int kLevels = 45;
constexpr int kSkullsPerLevel = 8;
constexpr int kFramesBetweenShots = 5;  // 0.1 s at 0.02 s a frame

json level(int n, bool shown) {
  const std::string id = "Level" + std::to_string(n);
  json children = json::array();
  children.push_back({{"id", id + "Counter"},
                      {"name", "Counter"},
                      {"components", {{{"type", "TargetCount"}, {"fields", {{"totalTargetValue", kSkullsPerLevel}}}}}}});
  children.push_back({{"name", "Clock"}, {"components", {{{"type", "Timer"}, {"fields", {{"timecount", 1e9}}}}}}});
  for (int s = 0; s < kSkullsPerLevel; ++s) {
    const std::string skull = id + "Skull" + std::to_string(s);
    children.push_back(
        {{"id", skull},
         {"name", skull},
         {"components",
          {{{"type", "Destructable"},
            {"fields",
             {{"Enemyhealth", 1e12}, {"maxHealth", 1e12}, {"targetCount", {{"ref", id + "Counter"}}},
              {"healthBarUI", {{"ref", skull + "Bar"}}}, {"EnemyShield", {{"ref", skull + "Shield"}}},
              {"SkullBlastEffect", {{"ref", skull + "Blast"}}}}}}}},
         {"children",
          {{{"id", skull + "Bar"}, {"name", "Bar"}, {"active", false}},
           {{"id", skull + "Shield"}, {"name", "Shield"}, {"active", false}},
           {{"id", skull + "Blast"}, {"name", "Blast"}, {"active", false}},
           {{"name", "Visual"}}}}});
  }
  for (int d = 0; d < 12; ++d) children.push_back({{"name", "Scenery" + std::to_string(d)}});
  return {{"name", id}, {"active", shown}, {"children", children}};
}

// The play scene: every level, level `shown` active, and the gun carried.
struct PlayScene {
  zq::World world;
  zq::GameSetup game{world};
  std::array<zq::Strikeframe::Destructable*, kSkullsPerLevel> skulls{};

  bool load(int shown) {
    json objects = json::array();
    objects.push_back({{"name", "Gun"}, {"tag", "Player10"}});
    objects.push_back({{"name", "Manager"}, {"components", {{{"type", "GameManager"}}}}});
    for (int n = 0; n < kLevels; ++n) objects.push_back(level(n, n == shown));
    world.scenes().addSceneText("Day_Car", json{{"objects", objects}}.dump());
    if (!world.scenes().loadNow("Day_Car")) return false;
    for (int s = 0; s < kSkullsPerLevel; ++s) {
      zq::SceneObject* o = world.find("Level" + std::to_string(shown) + "/Level" + std::to_string(shown) + "Skull" +
                                      std::to_string(s));
      skulls[static_cast<std::size_t>(s)] = o ? o->getComponent<zq::Strikeframe::Destructable>() : nullptr;
      if (!skulls[static_cast<std::size_t>(s)]) return false;
    }
    world.frame(0.02f);
    return true;
  }
};

void BM_DeductHealth(benchmark::State& state) {
  PlayScene scene;
  if (!scene.load(kLevels - 1)) {
    state.SkipWithError("the play scene did not load");
    return;
  }
  zq::Strikeframe::Destructable& skull = *scene.skulls[0];
  for (auto _ : state) {
    skull.DeductHealth();
    benchmark::DoNotOptimize(skull.Enemyhealth);
    state.PauseTiming();
    scene.world.frame(0.02f);  // the hit display's routines run out of the timed part
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DeductHealth);

void BM_DeductHealth_HashLookups(benchmark::State& state) {
  std::unordered_set<std::string_view> present;
  present.insert(zq::Strikeframe::guntag::Player10);
  constexpr std::array<std::string_view, 14> tags = {
      "SpecialPlayer", "SpecialPlayer2", "SpecialPlayer3", "SpecialPlayer4", "Snipers", "Player2", "Player3",
      "Player4",       "Player5",        "Player6",        "Player7",        "Player8", "Player9", "Player10"};
  for (auto _ : state) {
    int found = 0;
    for (std::string_view tag : tags) found += present.count(tag) ? 1 : 0;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_DeductHealth_HashLookups);

void BM_TargetLevelFrame(benchmark::State& state) {
  PlayScene scene;
  if (!scene.load(0)) {
    state.SkipWithError("the play scene did not load");
    return;
  }
  std::uint64_t frame = 0;
  auto step = [&] {
    if (frame % kFramesBetweenShots == 0) {
      scene.skulls[(frame / kFramesBetweenShots) % kSkullsPerLevel]->DeductHealth();
    }
    scene.world.frame(0.02f);
    ++frame;
  };
  for (int i = 0; i < 200; ++i) step();  // every skull hit, every display shown and hidden
  std::uint64_t frames = 0;
  const zq::test::AllocationScope allocations;
  for (auto _ : state) {
    step();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.count()) / static_cast<double>(frames));
}
BENCHMARK(BM_TargetLevelFrame)->Iterations(2000);

}  // namespace
