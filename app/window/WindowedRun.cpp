/*
 * Runs a play session in a window: it opens the platform, attaches it to the session's world,
 * chooses the input source and frame step, and loops until quit or the frame limit. Each pass
 * polls events, settles the delta, runs one world frame and then does the per-frame bookkeeping.
 * The input source and frame step are fixed before the loop starts. Afterwards the session's
 * summary gains any recording error and benchmark figures.
 */
#include "app/window/WindowedRun.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/PlaySession.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"
#include "platform/sdl/SdlPlatform.h"

namespace zq {
namespace {

// Takes a copy, so sorting leaves the caller's order alone, and picks the nearest rank without
// interpolating. For five values, p = 0.5 gives 0.5 * 4 + 0.5 = 2.5, cut to index 2, the middle
// one; p = 0.9 gives 4.1, so index 4, the largest. p must not be negative.
double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto i = std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5));
  return values[i];
}

}  // namespace

nlohmann::ordered_json runWindowed(const HeadlessOptions& options) {
  const bool benchmarking = options.benchFrames > 0;
  // Declared before the session, so it is destroyed after it.
  SdlPlatform platform;
  {
    const QualitySettings defaults;
    PlatformSettings settings;
    settings.width = defaults.width;
    settings.height = defaults.height;
    // Fixed-delta and benchmark runs go as fast as they can.
    settings.verticalSync = defaults.verticalSync && !benchmarking && options.dt <= 0.0f;
    if (!platform.open(settings)) {
      std::fprintf(stderr, "zarnquill: no window could be opened here; playing headless\n");
      return runHeadless(options);
    }
  }

  PlaySession session(options);
  if (!session.start()) return {{"error", session.error()}};
  World& world = session.world();
  InputSystem& input = InputSystem::install(world);
  platform.attach(world, options.contentDir);
  // Locals are destroyed in reverse order, so this detaches the platform before the session and
  // its world go, on each way out of the function from here on.
  struct Detach {
    SdlPlatform& platform;
    ~Detach() { platform.detach(); }
  } detachBeforeTheWorldGoes{platform};

  // Input comes from the script when one is given (the window still closes), else from the
  // player; a recording sits in front of whichever it is.
  ScriptedInput* script = session.script();
  InputSource* source = script ? static_cast<InputSource*>(script) : &platform.playerInput();
  std::unique_ptr<InputRecorder> recorder;
  if (!options.record.empty()) {
    recorder = std::make_unique<InputRecorder>(source);
    source = recorder.get();
  }
  input.setSource(source);

  // A run with a script, a frame count or a benchmark has to reach its end unattended, so it does
  // not pause in the background.
  const bool scripted = script != nullptr || options.frames >= 0 || benchmarking;
  // A script without recorded deltas was written for the headless step, so it plays with that
  // step here too and the run means the same in both.
  float fixedDelta = options.dt > 0.0f ? options.dt : (benchmarking ? 1.0f / 60.0f : 0.0f);
  // Zero still means that no step has been chosen. A script with recorded deltas keeps it at zero,
  // and the loop then asks the session for each frame's delta.
  if (fixedDelta == 0.0f && script && script->frameDeltas().empty()) fixedDelta = kHeadlessFrameDelta;
  int frameLimit = benchmarking ? options.benchFrames : session.frameLimit(-1, fixedDelta > 0.0f ? fixedDelta : 1.0f / 60.0f);
  // A negative limit means endless, and then the loop's test for the last frame would never hold
  // and no picture would be requested.
  if (frameLimit < 0 && !options.screenshot.empty()) frameLimit = 60;  // a picture of the first second

  std::vector<double> frameTimes;
  if (benchmarking) frameTimes.reserve(static_cast<std::size_t>(options.benchFrames));
  double last = platform.now();
  int framesRun = 0;
  while (!platform.quitRequested() && (frameLimit < 0 || framesRun < frameLimit)) {
    platform.pollEvents();
    // Events are polled even under a script, so the window can still be closed; only the player's
    // input is thrown away.
    if (script) platform.discardPlayerInput();
    if (platform.inBackground() && !scripted) {
      platform.waitForEvents(100);  // nothing runs in the background
      // Resetting the time here keeps a long stay in the background from arriving as one huge
      // delta on return.
      last = platform.now();
      continue;
    }
    const double now = platform.now();
    const auto real = static_cast<float>(now - last);
    last = now;
    const std::uint64_t frame = world.time().frameCount() + 1;
    // The request goes in before the frame it is meant for: with a limit of 60 it is made when 59
    // frames have run.
    if (!options.screenshot.empty() && framesRun + 1 == frameLimit) platform.requestScreenshot(options.screenshot);
    const float dt = fixedDelta > 0.0f ? fixedDelta : session.deltaFor(frame, real);
    // The delta stored is the one the world gets, not the measured time, so a replay can take the
    // same steps.
    if (recorder) recorder->recordDelta(frame, dt);

    world.frame(dt);
    ++framesRun;
    platform.applyCursor(input.state());
    // The measurement starts after event polling and covers the world frame and the cursor update,
    // converted from seconds to milliseconds.
    if (benchmarking) frameTimes.push_back((platform.now() - now) * 1000.0);
    session.traceIfDue(framesRun);
  }

  world.sendAppQuit();
  nlohmann::ordered_json summary = session.summary(framesRun);
  if (recorder) {
    std::string error;
    if (!recorder->save(options.record, error)) {
      Log::error("{}", error);
      // The key is "record_error" and not "error", so a play that went well but could not save its
      // recording still exits with 0.
      summary["record_error"] = error;
    }
  }
  if (benchmarking) {
    nlohmann::ordered_json bench;
    // This can be lower than the number asked for when the window is closed early; the percentiles
    // then cover just the frames that ran.
    bench["frames"] = framesRun;
    bench["median_ms"] = percentile(frameTimes, 0.5);
    bench["p90_ms"] = percentile(frameTimes, 0.9);
    bench["p99_ms"] = percentile(frameTimes, 0.99);
    platform.addBenchFigures(bench);
    summary["bench"] = bench;
  }
  return summary;
}

}  // namespace zq
