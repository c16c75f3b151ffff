/*
 * Forwards a component's calls to its scene object and to the world that object is in. Routines
 * and delayed calls are handed to the world's scheduler with this component as owner, which is how
 * they can be cancelled together. Without an object or world, those calls do nothing.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/internal/WorldInternals.h"
#include "engine/time/Routine.h"

namespace zq {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }

// Requires an object that is in a world; neither pointer is checked here.
World& Component::world() const { return *object_->world(); }

const std::string& Component::name() const { return object_->name(); }

const std::string& Component::tag() const { return object_->tag(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // The flag changes before the world is told, so isActiveAndEnabled() already gives the new
  // answer during that call.
  enabled_ = enabled;
  if (World* w = object_ ? object_->world() : nullptr) WorldInternals::componentEnabledChanged(*w, *this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

RoutineId Component::startRoutine(Routine routine) {
  World* w = object_ ? object_->world() : nullptr;
  if (!w || !object_->activeInHierarchy()) return {};  // an inactive object runs no routines
  return w->routines().start(this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
  if (World* w = object_ ? object_->world() : nullptr) w->routines().stop(id);
}

void Component::stopAllRoutines() {
  if (World* w = object_ ? object_->world() : nullptr) w->routines().stopOwnedBy(this);
}

void Component::invokeAfter(float seconds, std::function<void()> fn) {
  if (World* w = object_ ? object_->world() : nullptr) {
    // The delay becomes an absolute game time: 2.5 seconds asked for at time 10 is due at 12.5.
    w->routines().invokeAfter(this, w->time().time() + seconds, std::move(fn));
  }
}

void Component::cancelInvokes() {
  if (World* w = object_ ? object_->world() : nullptr) w->routines().cancelInvokes(this);
}

}  // namespace zq
