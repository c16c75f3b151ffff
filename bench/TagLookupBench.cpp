// What a hit's tag tests cost: the gun-tag lookups a target does on every hit (15 tags) in a
// scene of `range` objects with one gun carried, by interned number and by name (one name
// lookup more per tag), against walking the scene comparing names (what a lookup cost before
// tags were indexed). The count of objects should not matter; allocations should be none.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Tags.h"
#include "engine/core/World.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr std::array<const char*, 15> kGunTags = {
    "Player",  "Player2", "Player3", "Player4", "Player5",       "Player6",        "Player7",       "Player8",
    "Player9", "Player10", "Snipers", "SpecialPlayer", "SpecialPlayer2", "SpecialPlayer3", "SpecialPlayer4"};

// `objects` plain objects (a level's skulls, walls and effects) and the carried gun.
void fill(zq::World& world, int objects) {
  for (int i = 0; i < objects; ++i) world.createObject("Prop" + std::to_string(i)).setTag(i % 4 == 0 ? "Target" : "Untagged");
  world.createObject("Gun").setTag("Player4");
}

void BM_HitTagTests_ById(benchmark::State& state) {
  zq::World world;
  fill(world, static_cast<int>(state.range(0)));
  std::array<zq::TagId, kGunTags.size()> ids{};
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = zq::Tags::intern(kGunTags[i]);
  const zq::test::AllocationScope allocations;
  int found = 0;
  for (auto _ : state) {
    for (zq::TagId id : ids) found += world.findWithTag(id) != nullptr;
    benchmark::DoNotOptimize(found);
  }
  state.counters["allocs_per_hit"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HitTagTests_ById)->Arg(100)->Arg(2000);

void BM_HitTagTests_ByName(benchmark::State& state) {
  zq::World world;
  fill(world, static_cast<int>(state.range(0)));
  const zq::test::AllocationScope allocations;
  int found = 0;
  for (auto _ : state) {
    for (const char* tag : kGunTags) found += world.findWithTag(tag) != nullptr;
    benchmark::DoNotOptimize(found);
  }
  state.counters["allocs_per_hit"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HitTagTests_ByName)->Arg(100)->Arg(2000);

void BM_HitTagTests_SceneWalk(benchmark::State& state) {
  zq::World world;
  fill(world, static_cast<int>(state.range(0)));
  int found = 0;
  for (auto _ : state) {
    for (const char* tag : kGunTags) {
      const zq::SceneObject* hit = nullptr;
      world.forEachObject([&](zq::SceneObject& o) {
        if (!hit && o.activeInHierarchy() && o.tag() == tag) hit = &o;
      });
      found += hit != nullptr;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_HitTagTests_SceneWalk)->Arg(100)->Arg(2000);

}  // namespace
