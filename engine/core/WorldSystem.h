// An engine module that takes part in the frame (physics, input, UI events, rendering). The
// world calls these at fixed points of the frame order; modules register with World::addSystem.
#pragma once

namespace zq {

class SceneObject;
class Component;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  /// Once per physics step, after every component's physicsStep (s).
  virtual void stepPhysics(float /*seconds*/) {}
  /// After the step: gather and deliver contact events.
  virtual void dispatchContacts() {}
  /// Apply this frame's platform input; turn pointer events into widget events.
  virtual void processInput() {}
  /// After lateUpdate: the immediate-mode GUI pass.
  virtual void drawGui() {}
  /// Draw the frame (platform renderer).
  virtual void render() {}
  /// A component is about to be destroyed: drop anything that points at it.
  virtual void componentDestroyed(Component&) {}
};

}  // namespace zq
