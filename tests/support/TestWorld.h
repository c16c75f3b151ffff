// A world for tests: built from scene text, stepped with a fixed frame delta and time scale,
// with every log line captured.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

namespace zq::test {

class TestWorld {
 public:
  TestWorld() = default;
  /// Loads `sceneText` as the scene `name` at once; the test fails if it does not load.
  explicit TestWorld(std::string_view sceneText, const std::string& name = "Test") { load(sceneText, name); }

  bool load(std::string_view sceneText, const std::string& name = "Test") {
    world.scenes().addSceneText(name, std::string(sceneText));
    const bool ok = world.scenes().loadNow(name);
    EXPECT_TRUE(ok) << logs.text();
    return ok;
  }

  /// Runs `frames` frames of `dt` real seconds each.
  void step(int frames = 1, float dt = 0.02f) {
    for (int i = 0; i < frames; ++i) world.frame(dt);
  }
  /// Runs frames until `seconds` of real time have passed.
  void run(float seconds, float dt = 0.02f) { step(static_cast<int>(seconds / dt + 0.5f), dt); }

  SceneObject& object(std::string_view name) {
    SceneObject* o = world.find(name);
    if (!o) ADD_FAILURE() << "no active object named " << name;
    return *o;
  }
  template <class T>
  T& component(std::string_view objectName) {
    T* c = object(objectName).getComponent<T>();
    if (!c) ADD_FAILURE() << objectName << " has no such component";
    return *c;
  }

  LogCapture logs;
  World world;
};

}  // namespace zq::test
