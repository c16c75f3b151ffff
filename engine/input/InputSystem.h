// Applies each frame's raw input at the input step of the frame (before start and update):
// first the events the source reports for the frame, then events queued from code. Systems
// that turn input into something else (the UI event system) are added to the world after this
// one, so they see the input of the same frame.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"

namespace zq {

class World;

class InputSystem : public WorldSystem {
 public:
  explicit InputSystem(World& world);

  /// Makes the world's InputState service and this system, once; later calls return the same.
  static InputSystem& install(World& world);
  /// The installed system, or nullptr.
  static InputSystem* of(World& world);

  InputState& state() { return state_; }
  const InputState& state() const { return state_; }

  /// The source to read each frame (not owned); nullptr for none.
  void setSource(InputSource* source);
  /// The source to read each frame, kept by the system.
  void setSource(std::unique_ptr<InputSource> source);
  InputSource* source() const { return source_; }

  /// An event applied at the next input step, after the source's events for that frame.
  void queue(const InputEvent& e) { queued_.push_back(e); }

  void processInput() override;

  /// Finds the screen centre (pixels) of an on-screen widget by object name; the UI sets it, so
  /// input scripts can press named buttons ("buttonDown" with "widget").
  using WidgetLocator = std::function<bool(std::string_view name, glm::vec2& centre)>;
  void setWidgetLocator(WidgetLocator locator) { widgetLocator_ = std::move(locator); }

 private:
  World& world_;
  InputState state_;
  InputSource* source_ = nullptr;
  std::unique_ptr<InputSource> ownedSource_;
  std::vector<InputEvent> events_;
  std::vector<InputEvent> queued_;
  WidgetLocator widgetLocator_;

  bool locateWidget(InputEvent& e) const;
};

}  // namespace zq
