// Base class of every behaviour attached to a scene object. Hooks do nothing by default; the
// world calls them only while the component is enabled and its object is active.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Hooks.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace zq {

class SceneObject;
class Transform;
class World;
class Collider;
struct Collision;
struct CharacterHit;
class Routine;
struct TypeDescription;

/// Identifies a running routine so its owner can stop it.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;
  const std::string& tag() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  /// The registered type (null for components added without registration).
  const TypeDescription* type() const { return type_; }
  /// True when the component's type overrides `hook` (see Hooks.h).
  bool overrides(Hook hook) const { return (hookMask_ & hook) != 0; }

  // Hooks. Overrides must be public so the world can tell which passes a type takes part in.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void physicsStep() {}
  virtual void onGui() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onCharacterHit(const CharacterHit&) {}
  virtual void onAppPause(bool) {}
  virtual void onAppFocus(bool) {}
  virtual void onAppQuit() {}

  // Timed routines, owned by this component: they stop when its object is deactivated or
  // destroyed. The routine runs at once up to its first wait.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();
  /// Calls `fn` after `seconds` of game time. Survives deactivation; cancelled on destroy.
  void invokeAfter(float seconds, std::function<void()> fn);
  void cancelInvokes();

 private:
  friend class World;
  friend class SceneObject;
  SceneObject* object_ = nullptr;
  const TypeDescription* type_ = nullptr;
  std::uint32_t hookMask_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool inStartQueue_ = false;
  bool callbacksOn_ = false;  // onEnable delivered and not yet matched by onDisable
  std::array<std::int32_t, kIteratedHookCount> listIndex_{-1, -1, -1, -1};
};

}  // namespace zq
