// Plays a scene without a window: a fixed frame delta, input from a script, and at the end one
// JSON line saying what happened. Used by the command line and by tests.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace zq {

struct HeadlessOptions {
  std::string contentDir = "content";
  std::string scene;      // empty: the first scene of the build
  std::string inputFile;  // empty: no input
  std::string saveDir;    // empty: the per-user save folder (or $ZQ_SAVE_DIR)
  int frames = 600;
  float dt = 0.02f;
  bool printPrefs = false;
  std::string trace;    // an object whose position goes to standard error every traceEvery frames
  int traceEvery = 25;
  bool memoryOnlySave = false;  // tests: keep the preference store in memory
};

/// Runs the scene; the summary line, or {"error": ...} when it could not start.
nlohmann::ordered_json runHeadless(const HeadlessOptions& options);

}  // namespace zq
