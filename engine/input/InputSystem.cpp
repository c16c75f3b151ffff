/*
 * Runs the input step of the frame. Installing puts one system and its InputState into the world
 * as services, and processInput then refills that state from the current source. Source events are
 * applied first and queued ones after them, so for the same key an event queued from code has the
 * last word.
 */
#include "engine/input/InputSystem.h"

#include "engine/log/Log.h"

#include "engine/core/World.h"

namespace zq {

InputSystem::InputSystem(World& world) : world_(world) {
  events_.reserve(64);
  queued_.reserve(16);
}

InputSystem& InputSystem::install(World& world) {
  if (InputSystem* existing = world.service<InputSystem>()) return *existing;
  InputSystem& system = world.ownService(std::make_unique<InputSystem>(world));
  world.setService<InputState>(&system.state_);
  world.addSystem(&system);
  return system;
}

InputSystem* InputSystem::of(World& world) { return world.service<InputSystem>(); }

void InputSystem::setSource(InputSource* source) {
  ownedSource_.reset();
  source_ = source;
}

void InputSystem::setSource(std::unique_ptr<InputSource> source) {
  ownedSource_ = std::move(source);
  source_ = ownedSource_.get();
}

namespace {
bool isTouch(InputEventType t) {
  return t == InputEventType::TouchDown || t == InputEventType::TouchMove || t == InputEventType::TouchUp;
}
}  // namespace

bool InputSystem::locateWidget(InputEvent& e) const {
  glm::vec2 centre;
  if (!widgetLocator_ || !widgetLocator_(e.text, centre)) {
    Log::warning("input script: no on-screen widget named '{}' to press", e.text);
    return false;
  }
  e.position = centre;
  return true;
}

void InputSystem::processInput() {
  const std::uint64_t frame = world_.time().frameCount();
  state_.beginFrame(frame);
  events_.clear();
  if (source_) source_->collect(frame, events_);
  for (InputEvent& e : events_) {
    // A touch event with text names a widget and needs its position filled in before the state
    // sees it. If the widget can't be found, this one event is dropped and the others still apply.
    if (!e.text.empty() && isTouch(e.type) && !locateWidget(e)) continue;
    state_.apply(e);
  }
  for (const InputEvent& e : queued_) state_.apply(e);
  queued_.clear();
}

}  // namespace zq
