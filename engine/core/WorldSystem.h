// An engine module that takes part in the frame (physics, input, UI events, outside services,
// rendering). The world calls these at fixed points of the frame order; modules register with
// World::addSystem.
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
  /// After every system's input: hand queued results of outside services and workers to the
  /// game (MainThreadQueue), before start and update.
  virtual void deliverEvents() {}
  /// After every update and the frame's routines, before lateUpdate: per-frame animation
  /// (tweens), so late updates and the renderer see where it put things.
  virtual void afterUpdate() {}
  /// After lateUpdate: the immediate-mode GUI pass.
  virtual void drawGui() {}
  /// Draw the frame (platform renderer).
  virtual void render() {}
  /// A component is about to be destroyed: drop anything that points at it.
  virtual void componentDestroyed(Component&) {}
  /// The app went to the background (true) or came back (false), before the components hear it.
  virtual void appPaused(bool /*paused*/) {}
  /// The app is quitting, before the components hear it: cancel outside work.
  virtual void appQuitting() {}
};

}  // namespace zq
