// One play of the game from the command line: the save store, the world with every game
// module, the content, the input script and the first scene; and the summary line at the end.
// The headless and the windowed runner both start here so a run means the same in both.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "app/HeadlessRun.h"
#include "engine/core/World.h"
#include "game/GameSetup.h"

namespace zq {

class PreferenceStore;
class ScriptedInput;

class PlaySession {
 public:
  explicit PlaySession(const HeadlessOptions& options);
  ~PlaySession();

  /// Loads content, the input script and the scene; false with error() set.
  bool start();
  const std::string& error() const { return error_; }

  World& world() { return world_; }
  PreferenceStore& store() { return *store_; }
  /// The loaded input script, or null.
  ScriptedInput* script() const { return script_.get(); }

  /// Frames to run (options, else derived from the script; -1 means no limit).
  int frameLimit(int defaultFrames, float secondsPerFrame) const;
  /// Seconds for frame `frame` (1-based) when the options fix none: the script's recorded
  /// delta, else `fallback`.
  float deltaFor(std::uint64_t frame, float fallback) const;

  void traceIfDue(int framesRun);
  nlohmann::ordered_json summary(int framesRun);

 private:
  HeadlessOptions options_;
  std::unique_ptr<PreferenceStore> store_;
  std::unique_ptr<ScriptedInput> script_;  // outlives the world that reads it
  World world_;
  GameSetup game_;
  std::size_t errorsBefore_ = 0;
  std::string error_;
};

}  // namespace zq
