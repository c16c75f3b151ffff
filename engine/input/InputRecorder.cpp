/*
 * Passes input through from an inner source, keeps a copy of what went by and turns that copy into
 * an input script. Events gather in collect and frame times in recordDelta, so the two lists are
 * tied together only by frame number. Nothing reaches the disk until save, which writes what
 * toJson builds from both lists.
 */
#include "engine/input/InputRecorder.h"

#include <fstream>

namespace zq {

using json = nlohmann::ordered_json;

namespace {
json vec2(glm::vec2 v) { return json::array({v.x, v.y}); }
}  // namespace

// After the frame and the type name come just the fields this type carries, so a reader must look
// at "type" before it asks for the others.
json inputEventToJson(std::uint64_t frame, const InputEvent& e) {
  json j;
  j["frame"] = frame;
  switch (e.type) {
    case InputEventType::KeyDown:
    case InputEventType::KeyUp:
      j["type"] = e.type == InputEventType::KeyDown ? "keyDown" : "keyUp";
      j["key"] = std::string(keyName(e.key));
      break;
    case InputEventType::MouseMove:
      j["type"] = "mouseMove";
      j["position"] = vec2(e.position);
      break;
    case InputEventType::MouseDelta:
      j["type"] = "mouseDelta";
      j["delta"] = vec2(e.delta);
      break;
    case InputEventType::MouseButtonDown:
    case InputEventType::MouseButtonUp:
      j["type"] = e.type == InputEventType::MouseButtonDown ? "mouseDown" : "mouseUp";
      j["button"] = e.button;
      break;
    case InputEventType::Scroll:
      j["type"] = "scroll";
      j["delta"] = vec2(e.delta);
      break;
    case InputEventType::TouchDown:
    case InputEventType::TouchMove:
    case InputEventType::TouchUp:
      j["type"] = e.type == InputEventType::TouchDown ? "touchDown" : e.type == InputEventType::TouchMove ? "touchMove" : "touchUp";
      j["id"] = e.id;
      j["position"] = vec2(e.position);
      break;
    case InputEventType::TouchCancel:
      j["type"] = "touchCancel";
      j["id"] = e.id;
      break;
    case InputEventType::GamepadConnected:
      j["type"] = "padConnect";
      j["pad"] = e.pad;
      j["name"] = e.text;
      break;
    case InputEventType::GamepadDisconnected:
      j["type"] = "padDisconnect";
      j["pad"] = e.pad;
      break;
    case InputEventType::GamepadButtonDown:
    case InputEventType::GamepadButtonUp:
      j["type"] = e.type == InputEventType::GamepadButtonDown ? "padButtonDown" : "padButtonUp";
      j["pad"] = e.pad;
      // Buttons past the named ones are written by number: an unnamed button 40 becomes
      // "Button40".
      j["button"] = e.button < kNamedGamepadButtonCount ? std::string(gamepadButtonName(static_cast<GamepadButton>(e.button)))
                                                        : "Button" + std::to_string(e.button);
      break;
    case InputEventType::GamepadAxisMotion:
      j["type"] = "padAxis";
      j["pad"] = e.pad;
      j["axis"] = std::string(gamepadAxisName(e.axis));
      j["value"] = e.value;
      break;
    case InputEventType::ScreenSize:
      j["type"] = "screen";
      // A ScreenSize event carries width and height in its position field.
      j["size"] = vec2(e.position);
      break;
    case InputEventType::Network:
      j["type"] = "network";
      j["reachable"] = e.value != 0.0f;
      break;
  }
  return j;
}

void InputRecorder::collect(std::uint64_t frame, std::vector<InputEvent>& out) {
  // `out` may already hold events from elsewhere, so copying starts at its old end.
  const std::size_t before = out.size();
  if (inner_) inner_->collect(frame, out);
  for (std::size_t i = before; i < out.size(); ++i) events_.push_back({frame, out[i]});
}

void InputRecorder::recordDelta(std::uint64_t frame, float seconds) {
  if (frame == 0) return;
  // Frame n lives at index n - 1. Skipped frames take this frame's time: with 2 entries, a call
  // for frame 5 fills indices 2 to 4.
  if (deltas_.size() < frame) deltas_.resize(frame, seconds);
  deltas_[frame - 1] = seconds;
}

json InputRecorder::toJson() const {
  json root;
  json deltas = json::array();
  for (float d : deltas_) deltas.push_back(d);
  root["deltas"] = std::move(deltas);
  json events = json::array();
  for (const Timed& t : events_) events.push_back(inputEventToJson(t.frame, t.event));
  root["events"] = std::move(events);
  return root;
}

bool InputRecorder::save(const std::string& path, std::string& error) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << toJson().dump(1) << '\n';
  // A file that did not open skips the write above and ends in this same error.
  if (!out) {
    error = path + ": could not write the recording";
    return false;
  }
  return true;
}

}  // namespace zq
