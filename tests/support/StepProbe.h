// Looks at a world after every physics step, however many steps a frame runs: tests of
// per-step rules use it to count steps where frames would blur them.
//
//   StepProbe& probe = StepProbe::add(world);
//   probe.sample = [&] { heights.push_back(ball.position().y); };
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/time/Routine.h"

namespace zq::test {

/// Frame deltas that run half a physics step per frame, one, and two.
inline constexpr std::array<float, 3> kFrameDeltas{0.01f, 0.02f, 0.04f};

/// Names a test of a frame-delta table by its delta: "FrameDelta10ms".
inline std::string frameDeltaName(const ::testing::TestParamInfo<float>& info) {
  return "FrameDelta" + std::to_string(std::lround(info.param * 1000.0f)) + "ms";
}

class StepProbe : public Component {
 public:
  /// Called after each physics step, once its contacts are delivered.
  std::function<void()> sample;

  /// A probe on an object of its own in the current scene; it samples from the next step on.
  static StepProbe& add(World& world) { return world.createObject("StepProbe").addComponent<StepProbe>(); }

  /// Physics steps the world has run so far.
  std::uint64_t steps() { return world().time().physicsStepCount(); }

  void awake() override { startRoutine(watch()); }

 private:
  Routine watch() {
    for (;;) {
      co_await nextPhysicsStep();
      if (sample) sample();
    }
  }
};

}  // namespace zq::test
