#include "app/HeadlessRun.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"

namespace zq {
namespace {

nlohmann::json prefsAsJson(const PreferenceStore& store) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, value] : store.snapshot()) {
    std::visit([&, &k = key](const auto& v) { out[k] = v; }, value);
  }
  return out;
}

// Level builders follow an object through a run to tune a course or an input script.
void traceObject(World& world, const std::string& name) {
  SceneObject* o = world.find(name);
  if (!o) {
    std::fprintf(stderr, "frame %llu: no active object '%s'\n", static_cast<unsigned long long>(world.time().frameCount()),
                 name.c_str());
    return;
  }
  const glm::vec3 p = o->transform().position();
  std::fprintf(stderr, "frame %llu t=%.2f: %s at (%.2f, %.2f, %.2f)\n", static_cast<unsigned long long>(world.time().frameCount()),
               world.time().time(), name.c_str(), p.x, p.y, p.z);
}

}  // namespace

nlohmann::ordered_json runHeadless(const HeadlessOptions& options) {
  const std::size_t errorsBefore = Log::errorCount();
  std::unique_ptr<PreferenceStore> store;
  if (options.memoryOnlySave) {
    store = std::make_unique<PreferenceStore>();
  } else {
    const std::string folder = PreferenceStore::chooseSaveFolder(options.saveDir);
    store = folder.empty() ? std::make_unique<PreferenceStore>() : std::make_unique<PreferenceStore>(folder);
  }

  World world;
  world.setPrefs(store.get());
  GameSetup game(world);
  if (!game.loadContent(options.contentDir)) return {{"error", "content folder '" + options.contentDir + "' did not load"}};
  if (!options.inputFile.empty() && !game.loadInputScript(options.inputFile)) {
    return {{"error", "input file '" + options.inputFile + "' did not load"}};
  }
  const std::string scene = options.scene.empty() ? world.scenes().firstScene() : options.scene;
  if (!world.scenes().loadNow(scene)) return {{"error", "scene '" + scene + "' did not load"}};

  for (int i = 0; i < options.frames; ++i) {
    world.frame(options.dt);
    if (!options.trace.empty() && (i + 1) % std::max(1, options.traceEvery) == 0) traceObject(world, options.trace);
  }
  world.sendAppQuit();

  nlohmann::ordered_json summary;
  summary["scene"] = world.scenes().currentName();
  summary["frames"] = options.frames;
  summary["game_time"] = world.time().time();
  game.writeSummary(summary);
  summary["errors"] = Log::errorCount() - errorsBefore;
  if (options.printPrefs) summary["prefs"] = prefsAsJson(*store);
  return summary;
}

}  // namespace zq
