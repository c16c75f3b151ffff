// The world's engine-only entry points: the object model reports new components and changes of
// enabled and active state, the scene manager swaps the active scene, transforms list moved
// objects for physics. Game code never calls these; it reaches the same effects through
// SceneObject, Component and SceneManager.
#pragma once

#include <memory>

#include "engine/core/World.h"

namespace zq {

class WorldInternals {
 public:
  /// Wakes every object of a freshly built scene and makes it the active scene.
  static void activateScene(World& world, std::unique_ptr<Scene> scene) { world.activateScene(std::move(scene)); }
  /// Destroys every object of the active scene now (scene change).
  static void unloadActiveScene(World& world) { world.unloadActiveScene(); }
  static void componentAttached(World& world, Component& c) { world.componentAttached(c); }
  static void componentEnabledChanged(World& world, Component& c) { world.componentEnabledChanged(c); }
  static void objectActiveChanged(World& world, SceneObject& object, bool nowActive) {
    world.objectActiveChanged(object, nowActive);
  }
  /// Objects whose pose or layer changed, for physics (see PoseJournal.h).
  static PoseJournal& poseJournal(World& world) { return world.poseJournal_; }
};

}  // namespace zq
