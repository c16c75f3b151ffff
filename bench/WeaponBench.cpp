// The weapons' cost. BM_RayAttack: one 8-ray shotgun shot with its hit effects (decals and
// sounds on the surfaces hit) into a wall of 2 000 box colliders, timed by hand around the
// attack; the frames between shots run untimed so decals end and are recycled as in play.
// BM_ShooterFrame_Fire: whole frames of the ShooterRange with the fire control held on an
// automatic rifle, with allocations per frame and per shot: aimed at the sky (no hit: the
// target is 0 allocations), at the floor (decals and hit sounds), and with the launcher
// (a rocket per shot, its blast and scorch).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchControls.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneTemplate.h"
#include "game/GameSetup.h"
#include "game/shooter/player/FPController.h"
#include "game/shooter/weapons/WeaponAttackSystem.h"
#include "game/shooter/weapons/WeaponReloadSystem.h"
#include "tests/support/AllocationCounter.h"

namespace {

using zq::Strikeframe::WeaponAttackSystem;
using zq::Strikeframe::WeaponReloadSystem;

constexpr int kColliders = 2000;
constexpr int kBottomless = 1000000;  // a magazine that never runs dry during a run

void report(benchmark::State& state, std::uint64_t allocations, std::uint64_t frames, std::uint64_t shots) {
  state.counters["allocs_per_frame"] =
      benchmark::Counter(frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0);
  state.counters["allocs_per_shot"] =
      benchmark::Counter(shots ? static_cast<double>(allocations) / static_cast<double>(shots) : 0.0);
}

void bottomless(WeaponReloadSystem& reload) {
  reload.maxBulletCount = kBottomless;
  reload.bulletCount = kBottomless;
}

// A wall of 50 x 40 half-metre boxes 10 m ahead, every other one of Wood (a hole and a knock)
// and the rest Metal (a hole and a ping, then sparks and a ricochet: two entries).
std::string wallScene() {
  nlohmann::json objects = nlohmann::json::array();
  for (int i = 0; i < kColliders; ++i) {
    const int column = i % 50, row = i / 50;
    const char* surface = i % 2 == 0 ? "Wood" : "Metal";
    objects.push_back({{"name", "Box"},
                       {"position", {(column - 25) * 0.5, row * 0.5 - 10.0, 10.0}},
                       {"components", {{{"type", "BoxCollider"},
                                        {"fields", {{"size", {0.5, 0.5, 0.5}}, {"material", {{"name", surface}}}}}}}}});
  }
  objects.push_back({{"name", "Shotgun"},
                     {"components",
                      {{{"type", "AudioSource"}},
                       {{"type", "WeaponReloadSystem"}, {"fields", {{"bulletCount", 8}, {"maxBulletCount", 8}}}},
                       {{"type", "WeaponAttackSystem"},
                        {"fields", {{"attackPoint", {{"ref", "muzzle"}}}, {"attackRange", 50}, {"attackImpulse", 10},
                                    {"rayBullet", "bench/Buckshot"}}}}}},
                     {"children", {{{"id", "muzzle"}, {"name", "Muzzle"}}}}});
  return nlohmann::json{{"objects", objects}}.dump();
}

void BM_RayAttack(benchmark::State& state) {
  zq::World world;
  zq::GameSetup game{world};
  world.scenes().addSharedTemplate(std::make_shared<zq::SceneTemplate>(zq::SceneTemplate{
      "bench/Hole", "bench", nlohmann::json::parse(R"({"name": "Hole", "components": [
          {"type": "Decal", "fields": {"size": [0.06, 0.06], "material": "BulletHole", "lifetime": 0.5}}]})")}));
  zq::AssetLibrary::of(world).addAssetText("bench/Buckshot", R"({"type": "RayBullet", "fields": {
      "damage": 10, "numberbullet": 8, "variance": 6, "bulletHitEffects": [
        {"SurfaceName": "Wood", "HitDecal": ["bench/Hole"], "HitSound": ["hit_wood.wav"]},
        {"SurfaceName": "Metal", "HitDecal": ["bench/Hole"], "HitSound": ["hit_metal.wav"]},
        {"SurfaceName": "Metal", "HitDecal": ["bench/Hole"], "HitSound": ["ricochet.wav"]}]}})");
  world.scenes().addSceneText("Wall", wallScene());
  if (!world.scenes().loadNow("Wall")) {
    state.SkipWithError("the wall did not load");
    return;
  }
  world.frame(0.02f);
  auto* attack = world.findObjectOfType<WeaponAttackSystem>();
  // One untimed frame (decals age and are recycled), then the timed shot.
  auto shot = [&](std::uint64_t& allocations) {
    world.frame(0.02f);
    const std::uint64_t before = zq::test::allocationCount();
    const auto from = std::chrono::steady_clock::now();
    attack->RayCastAttack();
    const auto to = std::chrono::steady_clock::now();
    allocations += zq::test::allocationCount() - before;
    return std::chrono::duration<double>(to - from).count();
  };
  std::uint64_t warmUp = 0;
  for (int i = 0; i < 100; ++i) shot(warmUp);  // two seconds: the decals' pool at its size
  std::uint64_t allocations = 0, shots = 0;
  for (auto _ : state) {
    state.SetIterationTime(shot(allocations));
    ++shots;
  }
  report(state, allocations, shots, shots);
}
BENCHMARK(BM_RayAttack)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

enum Aim { Sky = 0, Floor = 1, Launcher = 2 };

void BM_ShooterFrame_Fire(benchmark::State& state) {
  const Aim aim = static_cast<Aim>(state.range(0));
  zq::World world;
  zq::GameSetup game{world};
  if (!game.loadContent(ZQ_CONTENT_DIR) || !world.scenes().loadNow("ShooterRange")) {
    state.SkipWithError("ShooterRange did not load");
    return;
  }
  for (int i = 0; i < 60; ++i) world.frame(0.02f);  // landed, every start-up routine run
  auto* player = world.findObjectOfType<zq::Strikeframe::FPController>();
  zq::SceneObject* rifle = world.find("Rifle");
  zq::SceneObject* launcher = nullptr;
  for (zq::Transform* child : rifle->transform().parent()->children()) {
    if (child->object().name() == "Launcher") launcher = &child->object();
  }
  if (!player || !rifle || !launcher) {
    state.SkipWithError("the range has no player with a rifle and a launcher");
    return;
  }
  if (aim == Launcher) {
    rifle->setActive(false);
    launcher->setActive(true);
  }
  zq::SceneObject& held = aim == Launcher ? *launcher : *rifle;
  WeaponReloadSystem& reload = *held.getComponent<WeaponReloadSystem>();
  bottomless(reload);
  // Straight up into the sky, or down at the concrete a few metres ahead (the launcher too).
  const float pitch = aim == Sky ? -80.0f : 35.0f;
  player->MouseLook().m_CameraTargetRot = zq::quatFromEuler(glm::vec3(pitch, 0.0f, 0.0f));
  zq::TouchControls::of(world).pressKey(zq::Key::Mouse0);
  // The kick climbs the aim shot by shot; hold it where it was set.
  auto frame = [&] {
    player->MouseLook().m_CameraTargetRot = zq::quatFromEuler(glm::vec3(pitch, 0.0f, 0.0f));
    world.frame(0.02f);
  };
  for (int i = 0; i < 600; ++i) frame();  // twelve seconds: decals and blasts at their steady count
  const int before = reload.bulletCount;
  std::uint64_t frames = 0;
  const zq::test::AllocationScope allocations;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  const std::uint64_t allocated = allocations.count();
  report(state, allocated, frames, static_cast<std::uint64_t>(before - reload.bulletCount));
  state.counters["shots"] = before - reload.bulletCount;
}
BENCHMARK(BM_ShooterFrame_Fire)->Arg(Sky)->Arg(Floor)->Arg(Launcher)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
