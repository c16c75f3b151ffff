// A game world for the scene-flow tests: every component registered, the scenes a flow
// component opens present in the build (each a single object named "<Scene>Root"), input
// fed by a script, and helpers that count physics steps up to a scene change.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/GameSetup.h"
#include "game/flow/GameManager.h"
#include "tests/support/TestWorld.h"

namespace zq::test {

class FlowTest : public ::testing::Test {
 protected:
  FlowTest() : setup(t.world) {
    GameManager::LevelCount = 0;
    InputSystem::of(t.world)->setSource(&script);
    for (const char* name : {"StartMenu", "LoadAScene", "LoadTutorial", "EndTutorial", "LevelSelector", "Settings",
                             "StartNewScene", "Garage", "Day_Car", "Level2"}) {
      addEmptyScene(name);
    }
  }

  void addEmptyScene(const std::string& name) {
    t.world.scenes().addSceneText(name, R"({"objects": [{"name": ")" + name + R"(Root"}]})");
  }

  /// Loads a scene of these objects (a JSON list body) under `name`.
  bool load(const std::string& objects, const std::string& name = "Test") {
    return t.load(R"({"objects": [)" + objects + "]}", name);
  }

  /// Frames (one physics step each) run until the current scene is `scene`; -1 if not within
  /// `limit` frames.
  int framesUntil(const std::string& scene, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      t.step();
      if (t.world.scenes().currentName() == scene) return frame;
    }
    return -1;
  }

  void pressKey(Key k) { script.keyPress(t.world.time().frameCount() + 1, k); }

  PreferenceStore& prefs() { return t.world.prefs(); }
  const std::string& current() { return t.world.scenes().currentName(); }
  bool active(const std::string& name) { return t.world.find(name) != nullptr; }
  /// The object with this name, active or not (the test fails without one).
  SceneObject& any(const std::string& name) {
    SceneObject* found = nullptr;
    t.world.forEachObject([&](SceneObject& o) {
      if (!found && o.name() == name) found = &o;
    });
    if (!found) ADD_FAILURE() << "no object named " << name;
    return *found;
  }

  TestWorld t;
  GameSetup setup;
  ScriptedInput script;
};

}  // namespace zq::test
