#include "engine/input/InputSystem.h"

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

void InputSystem::processInput() {
  const std::uint64_t frame = world_.time().frameCount();
  state_.beginFrame(frame);
  events_.clear();
  if (source_) source_->collect(frame, events_);
  for (const InputEvent& e : events_) state_.apply(e);
  for (const InputEvent& e : queued_) state_.apply(e);
  queued_.clear();
}

}  // namespace zq
