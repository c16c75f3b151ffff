/*
 * Sets up one play and reports on it. The constructor connects store, world and game; start() then
 * loads content, script, saved values and finally the scene, so the scene opens on a prepared
 * world. The runner asks frameLimit() and deltaFor() how long to play and at what pace, and calls
 * summary() at the end.
 */
#include "app/PlaySession.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/PrefSeed.h"
#include "engine/device/Device.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/DeveloperMode.h"

namespace zq {
namespace {

nlohmann::json prefsAsJson(const PreferenceStore& store) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, value] : store.snapshot()) {
    // The init-capture is needed because C++17 does not let a lambda capture a structured binding
    // by name.
    std::visit([&, &k = key](const auto& v) { out[k] = v; }, value);
  }
  return out;
}

std::unique_ptr<PreferenceStore> openStore(const HeadlessOptions& options) {
  if (options.memoryOnlySave) return std::make_unique<PreferenceStore>();
  const std::string folder = PreferenceStore::chooseSaveFolder(options.saveDir);
  // Without a usable folder the run still works, on a store given no folder.
  return folder.empty() ? std::make_unique<PreferenceStore>() : std::make_unique<PreferenceStore>(folder);
}

}  // namespace

PlaySession::PlaySession(const HeadlessOptions& options)
    : options_(options), store_(openStore(options)), game_((world_.setPrefs(store_.get()), world_)) {
  // Taken before start(), so errors logged while loading count in the summary.
  errorsBefore_ = Log::errorCount();
}

PlaySession::~PlaySession() = default;

bool PlaySession::start() {
  if (!game_.loadContent(options_.contentDir, {options_.adNetworkFile, options_.remoteConfigFile})) {
    error_ = "content folder '" + options_.contentDir + "' did not load";
    return false;
  }
  if (!options_.inputFile.empty()) {
    script_ = std::make_unique<ScriptedInput>();
    std::string error;
    if (!script_->loadFile(options_.inputFile, error)) {
      Log::error("{}", error);
      error_ = "input file '" + options_.inputFile + "' did not load";
      return false;
    }
    InputSystem::install(world_).setSource(script_.get());
  }
  if (options_.offline) Device::of(world_).setNetworkReachable(false);
  // Seeded before the scene loads, so draws made during loading repeat from run to run.
  world_.random().seed(options_.seed);
  // The script's saved state first, so a value given on the command line wins.
  if (script_) {
    for (const auto& [key, value] : script_->prefs()) writePref(*store_, key, value);
  }
  applyPrefSeeds(*store_, options_.prefs);
  DeveloperMode::of(world_).on = options_.dev;
  const std::string scene = options_.scene.empty() ? world_.scenes().firstScene() : options_.scene;
  if (!world_.scenes().loadNow(scene)) {
    error_ = "scene '" + scene + "' did not load";
    return false;
  }
  return true;
}

// An explicit frame count wins, then the number of recorded deltas, then the script's last event.
// Without a script, defaultFrames is returned unchanged, including a -1 for no limit.
int PlaySession::frameLimit(int defaultFrames, float secondsPerFrame) const {
  if (options_.frames >= 0) return options_.frames;
  if (!script_) return defaultFrames;
  if (!script_->frameDeltas().empty()) return static_cast<int>(script_->frameDeltas().size());
  // A script plays to its last event and one second more, so the run can settle.
  const double oneSecond = std::ceil(1.0 / std::max(secondsPerFrame, 1e-4f));
  // With 0.02f, which lies slightly below 0.02, the second rounds up to 51 frames, so a last event
  // at frame 300 gives 351. Capping as a double keeps the cast within int range.
  return static_cast<int>(std::min<double>(static_cast<double>(script_->lastFrame()) + oneSecond, 1e9));
}

float PlaySession::deltaFor(std::uint64_t frame, float fallback) const {
  // Frame 1 uses the delta at index 0; frames beyond the recording get the fallback.
  if (script_ && frame >= 1 && frame <= script_->frameDeltas().size()) return script_->frameDeltas()[frame - 1];
  return fallback;
}

// Level builders follow an object through a run to tune a course or an input script.
void PlaySession::traceIfDue(int framesRun) {
  // The max() prevents a modulo by zero.
  if (options_.trace.empty() || framesRun % std::max(1, options_.traceEvery) != 0) return;
  const unsigned long long frame = world_.time().frameCount();
  SceneObject* o = world_.find(options_.trace);
  if (!o) {
    std::fprintf(stderr, "frame %llu: no active object '%s'\n", frame, options_.trace.c_str());
    return;
  }
  const glm::vec3 p = o->transform().position();
  std::fprintf(stderr, "frame %llu t=%.2f: %s at (%.2f, %.2f, %.2f)\n", frame, world_.time().time(), options_.trace.c_str(),
               p.x, p.y, p.z);
}

nlohmann::ordered_json PlaySession::summary(int framesRun) {
  nlohmann::ordered_json out;
  out["scene"] = world_.scenes().currentName();
  out["frames"] = framesRun;
  out["game_time"] = world_.time().time();
  game_.writeSummary(out);
  out["errors"] = Log::errorCount() - errorsBefore_;
  if (options_.printPrefs) out["prefs"] = prefsAsJson(*store_);
  return out;
}

}  // namespace zq
