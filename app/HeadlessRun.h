// Plays a scene without a window: a fixed frame delta (or the deltas an input script
// recorded), input from a script, and at the end one JSON line saying what happened. Used by
// the command line and by tests.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace zq {

/// Seconds per frame of a headless run (and of a script without recorded deltas).
inline constexpr float kHeadlessFrameDelta = 0.02f;
/// The world's random seed unless --seed gives one: every run draws the same numbers.
inline constexpr std::uint32_t kDefaultRandomSeed = 1;

/// What to play and how; the windowed runner takes the same options.
struct HeadlessOptions {
  std::string contentDir = "content";
  std::string scene;      // empty: the first scene of the build
  std::string inputFile;  // empty: no input
  std::string saveDir;    // empty: the per-user save folder (or $ZQ_SAVE_DIR)
  /// Frames to run; -1: headless, an input script's last frame plus one second, else 600;
  /// in a window, until the player closes it (or the script ends, as headless).
  int frames = -1;
  /// Seconds per frame; 0: the script's recorded deltas, else 0.02 headless and real time in
  /// a window.
  float dt = 0.0f;
  bool printPrefs = false;
  std::string trace;    // an object whose position goes to standard error every traceEvery frames
  int traceEvery = 25;
  bool memoryOnlySave = false;  // tests: keep the preference store in memory
  bool offline = false;         // the device reports no network
  std::string adNetworkFile;     // what the local ad network serves; empty: content/services/ad-network.json
  std::string remoteConfigFile;  // the remote configuration server; empty: content/services/remote-config.json
  bool dev = false;             // developer keys act (wallet top-up, energy reset)
  std::vector<std::string> prefs;  // "KEY=VALUE" written into the store before the first scene (PrefSeed.h)
  std::uint32_t seed = kDefaultRandomSeed;  // the world's random numbers
  // Windowed only.
  std::string screenshot;  // a PNG of the last frame, then quit
  std::string record;      // write what the player did as an input script
  int benchFrames = 0;     // run this many frames as fast as possible and print frame times
};

/// Runs the scene; the summary line, or {"error": ...} when it could not start.
nlohmann::ordered_json runHeadless(const HeadlessOptions& options);

}  // namespace zq
