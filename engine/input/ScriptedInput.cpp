/*
 * Plays back input that was written down beforehand, either through calls such as keyPress and
 * drag or as JSON text. Both routes end in a heap of timed records ordered by frame and then by
 * order of adding, and collect takes from it whatever is due. A drag is one record that goes back
 * into the heap after each step until its touch ends. JSON is read into a separate staged object
 * and merged at the end, so a text with an error in it changes nothing here.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/TextFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <initializer_list>

namespace zq {
namespace {

// A JSON whole number the store keeps as an int (32 bits, signed).
bool fitsInt32(const nlohmann::json& v) {
  // Unsigned values are tested by themselves because is_number_integer is true for them as well.
  // Read as a signed 64-bit number, 18446744073709551615 would turn into -1 and pass the range
  // test.
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
  if (!v.is_number_integer()) return false;
  const std::int64_t i = v.get<std::int64_t>();
  return i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max();
}

using nlohmann::json;

// Reads one script event into `out` (one or more timed events); an error text on failure.
class EventReader {
 public:
  // Only a reference is kept, so the JSON value has to outlive the reader.
  explicit EventReader(const json& j) : j_(j) {}

  // Refuses keys the event type doesn't take, so that a misspelt optional key is reported instead
  // of quietly leaving its default in force. "frame" and "type" belong to every event and are
  // skipped.
  std::string checkKeys(std::initializer_list<const char*> allowed) const {
    for (auto it = j_.begin(); it != j_.end(); ++it) {
      if (it.key() == "frame" || it.key() == "type") continue;
      if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; })) {
        return "unknown key '" + it.key() + "'";
      }
    }
    return {};
  }

  std::string vec2(const char* key, glm::vec2& out, bool required = true) const {
    auto it = j_.find(key);
    // When an optional key is absent, out is left as it was and the caller's starting value
    // stands.
    if (it == j_.end()) return required ? std::string("needs \"") + key + "\": [x, y]" : std::string();
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
      return std::string("\"") + key + "\" must be [x, y]";
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    // A valid JSON number can still be too large for a float, 1e300 for example.
    if (!std::isfinite(out.x) || !std::isfinite(out.y)) return std::string("\"") + key + "\" must be finite";
    return {};
  }

  std::string screenSize(const char* key, glm::vec2& out) const {
    std::string err = vec2(key, out);
    const float most = ScriptedInput::kMaxScreenSide;
    // The range is tested only after a successful read, so the first error is the one reported.
    if (err.empty() && (out.x < 1 || out.y < 1 || out.x > most || out.y > most)) {
      err = fmt::format("\"{}\" must be [width, height], each from 1 to {} pixels", key, most);
    }
    return err;
  }

  std::string integer(const char* key, int& out, int defaultValue, int min, int max) const {
    auto it = j_.find(key);
    if (it == j_.end()) {
      out = defaultValue;
      return {};
    }
    // The test is on how the number is written: 3 passes, but 3.0 is a floating-point value to the
    // JSON reader and is refused.
    if (!it->is_number_integer()) return std::string("\"") + key + "\" must be an integer";
    // The value is read wide and narrowed only after the range test. Read straight into an int,
    // 4294967296 could come out as 0 and look valid.
    const long long v = it->get<long long>();
    if (v < min || v > max) {
      return std::string("\"") + key + "\" must be from " + std::to_string(min) + " to " + std::to_string(max);
    }
    out = static_cast<int>(v);
    return {};
  }

  std::string number(const char* key, float& out) const {
    auto it = j_.find(key);
    if (it == j_.end() || !it->is_number()) return std::string("needs \"") + key + "\": a number";
    out = it->get<float>();
    if (!std::isfinite(out)) return std::string("\"") + key + "\" must be finite";
    return {};
  }

  std::string text(const char* key, std::string& out, bool required = true) const {
    auto it = j_.find(key);
    if (it == j_.end()) return required ? std::string("needs \"") + key + "\": a text" : std::string();
    if (!it->is_string()) return std::string("\"") + key + "\" must be a text";
    out = it->get<std::string>();
    return {};
  }

  std::string key(Key& out) const {
    std::string name;
    if (std::string err = text("key", name); !err.empty()) return err;
    const std::optional<Key> k = keyFromName(name);
    // "None" is a name keyFromName accepts, but there is no such key to press, so it counts as
    // unknown here.
    if (!k || *k == Key::None) return "unknown key name '" + name + "'";
    out = *k;
    return {};
  }

 private:
  const json& j_;
};

constexpr int kMaxHold = 1 << 20;

}  // namespace

// The standard heap functions keep the greatest element at the front, so this "less than" is
// turned round to bring the earliest record there. Records of the same frame compare by order,
// which push makes unique, so they come out in the order they were added.
bool ScriptedInput::later(const Timed& a, const Timed& b) {
  return a.frame != b.frame ? a.frame > b.frame : a.order > b.order;
}

// Takes the whole length of a drag into account at once, though it is a single record. With
// dragFrames 4 starting at frame 10 there is a touch-down at 10, moves at 11 to 14 and a touch-up
// at 15: lastFrame_ becomes at least 15 and pending_ grows by 6.
void ScriptedInput::push(Timed t) {
  t.order = nextOrder_++;
  lastFrame_ = std::max(lastFrame_, t.frame + static_cast<std::uint64_t>(t.dragFrames > 0 ? t.dragFrames + 1 : 0));
  pending_ += t.dragFrames > 0 ? static_cast<std::size_t>(t.dragFrames) + 2 : 1;
  queue_.push_back(std::move(t));
  std::push_heap(queue_.begin(), queue_.end(), later);
}

ScriptedInput& ScriptedInput::at(std::uint64_t frame, const InputEvent& e) {
  // A late event (for a frame already played) is due at once, so the next collect delivers it.
  push(Timed{frame, 0, e});
  return *this;
}

// The release comes holdFrames after the press: frame 10 with a hold of 3 releases at 13. With 0,
// or a negative hold, both fall in the same frame, and the press still comes first because it was
// added first.
ScriptedInput& ScriptedInput::keyPress(std::uint64_t frame, Key key, int holdFrames) {
  at(frame, InputEvent::keyDown(key));
  return at(frame + static_cast<std::uint64_t>(std::max(holdFrames, 0)), InputEvent::keyUp(key));
}

ScriptedInput& ScriptedInput::tap(std::uint64_t frame, int id, glm::vec2 position, int holdFrames) {
  at(frame, InputEvent::touchDown(id, position));
  return at(frame + static_cast<std::uint64_t>(std::max(holdFrames, 0)), InputEvent::touchUp(id, position));
}

ScriptedInput& ScriptedInput::click(std::uint64_t frame, glm::vec2 position, int holdFrames, int button) {
  // The move is added before the button event, so the press already happens at the given position.
  at(frame, InputEvent::mouseMove(position));
  at(frame, InputEvent::mouseButtonDown(button));
  return at(frame + static_cast<std::uint64_t>(std::max(holdFrames, 0)), InputEvent::mouseButtonUp(button));
}

ScriptedInput& ScriptedInput::drag(std::uint64_t frame, int id, glm::vec2 from, glm::vec2 to, int frames) {
  // At least one move frame is needed: dragFrames 0 marks a plain event, and dragEvent divides by
  // this number.
  push(Timed{frame, 0, InputEvent::touchDown(id, from), to, std::max(frames, 1)});
  return *this;
}

// Works out the event for the drag's current step: 0 is the stored touch-down, 1 to dragFrames are
// moves, and the step after those is the touch-up. From x = 0 to x = 100 in 4 frames the moves go
// to 25, 50, 75 and 100, then the finger lifts at 100.
InputEvent ScriptedInput::dragEvent(const Timed& drag) {
  const glm::vec2 from = drag.event.position;
  if (drag.dragStep == 0) return drag.event;
  if (drag.dragStep > drag.dragFrames) return InputEvent::touchUp(drag.event.id, drag.dragTo);
  const float t = static_cast<float>(drag.dragStep) / static_cast<float>(drag.dragFrames);
  return InputEvent::touchMove(drag.event.id, from + (drag.dragTo - from) * t);
}

bool ScriptedInput::loadText(std::string_view text, const std::string& file, std::string& error) {
  // The JSON reader stops at a NUL byte as if the text ended there, so whatever follows one
  // would go unread.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    error = fmt::format("{}: not valid JSON (a NUL byte at byte {})", file, nul);
    return false;
  }
  // The last argument turns exceptions off; text that doesn't parse comes back as a discarded
  // value instead.
  const json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    error = file + ": not valid JSON";
    return false;
  }
  if (!root.is_object()) {
    error = file + ": expected an object with \"events\"";
    return false;
  }
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (it.key() != "screen" && it.key() != "events" && it.key() != "deltas" && it.key() != "prefs") {
      error = file + ": unknown key '" + it.key() + "'";
      return false;
    }
  }
  ScriptedInput staged;  // nothing is added unless the whole text reads
  if (auto screen = root.find("screen"); screen != root.end()) {
    glm::vec2 size;
    if (std::string err = EventReader(root).screenSize("screen", size); !err.empty()) {
      error = file + ": " + err;
      return false;
    }
    // Staged ahead of the listed events, so it is the first of this script's frame 0 records and
    // its other events there already meet the new size.
    staged.at(0, InputEvent::screenSize(size.x, size.y));
  }
  if (auto deltas = root.find("deltas"); deltas != root.end()) {
    if (!deltas->is_array()) {
      error = file + ": \"deltas\" must be a list of seconds, one per frame";
      return false;
    }
    staged.frameDeltas_.reserve(deltas->size());
    for (std::size_t i = 0; i < deltas->size(); ++i) {
      const json& d = (*deltas)[i];
      // Anything that isn't a number becomes -1, which fails the same range test and gets the same
      // message.
      const double seconds = d.is_number() ? d.get<double>() : -1.0;
      if (!(seconds > 0.0 && seconds <= 1.0)) {
        error = file + ": delta " + std::to_string(i) + ": must be a number of seconds above 0 and at most 1";
        return false;
      }
      staged.frameDeltas_.push_back(static_cast<float>(seconds));
    }
  }
  if (auto prefs = root.find("prefs"); prefs != root.end()) {
    if (!prefs->is_object()) {
      error = file + ": \"prefs\" must be an object of store keys and their values";
      return false;
    }
    for (auto it = prefs->begin(); it != prefs->end(); ++it) {
      const json& v = it.value();
      // The way a number is written decides the stored type: 3 is kept as an integer and 3.0 as a
      // float. A whole number beyond 32 bits, such as 4294967296, matches no branch and is an
      // error rather than being rounded to a float.
      if (fitsInt32(v)) {
        staged.prefs_.emplace_back(it.key(), static_cast<std::int32_t>(v.get<std::int64_t>()));
      } else if (v.is_number_float() && std::isfinite(v.get<double>())) {
        staged.prefs_.emplace_back(it.key(), static_cast<float>(v.get<double>()));
      } else if (v.is_string()) {
        staged.prefs_.emplace_back(it.key(), v.get<std::string>());
      } else {
        error = file + ": pref '" + it.key() + "': must be a whole number within 32 bits, a number or a text";
        return false;
      }
    }
  }
  auto events = root.find("events");
  if (events == root.end() || !events->is_array()) {
    error = file + ": needs \"events\": a list";
    return false;
  }
  for (std::size_t i = 0; i < events->size(); ++i) {
    const json& j = (*events)[i];
    const auto fail = [&](const std::string& message) {
      error = file + ": event " + std::to_string(i) + ": " + message;
      return false;
    };
    if (!j.is_object()) return fail("expected an object");
    auto frameIt = j.find("frame");
    // The JSON reader stores whole numbers from 0 up as unsigned, so this refuses negative and
    // fractional frames. The upper limit is tested before any hold is added to the frame.
    if (frameIt == j.end() || !frameIt->is_number_unsigned() || frameIt->get<std::uint64_t>() > kLastFrame) {
      return fail(fmt::format("needs \"frame\": a whole number from 0 to {}", kLastFrame));
    }
    const std::uint64_t frame = frameIt->get<std::uint64_t>();
    auto typeIt = j.find("type");
    if (typeIt == j.end() || !typeIt->is_string()) return fail("needs \"type\": a text");
    const std::string type = typeIt->get<std::string>();
    const EventReader r(j);
    std::string err;
    int id = 0, button = 0, pad = 0, hold = 1;
    glm::vec2 position{0.0f}, other{0.0f};
    Key key = Key::None;

    if (type == "keyDown" || type == "keyUp" || type == "keyPress") {
      err = r.checkKeys(type == "keyPress" ? std::initializer_list<const char*>{"key", "hold"}
                                           : std::initializer_list<const char*>{"key"});
      // Each read runs only while err is empty, so the message is about the first thing wrong in
      // the event.
      if (err.empty()) err = r.key(key);
      // For keyDown and keyUp, checkKeys has already refused "hold", so this merely sets the
      // default.
      if (err.empty()) err = r.integer("hold", hold, 1, 0, kMaxHold);
      if (!err.empty()) return fail(err);
      if (type == "keyDown") staged.at(frame, InputEvent::keyDown(key));
      if (type == "keyUp") staged.at(frame, InputEvent::keyUp(key));
      if (type == "keyPress") staged.keyPress(frame, key, hold);
    } else if (type == "touchDown" || type == "touchMove" || type == "touchUp" || type == "tap") {
      err = r.checkKeys(type == "tap" ? std::initializer_list<const char*>{"id", "position", "hold"}
                                      : std::initializer_list<const char*>{"id", "position"});
      // Ids start at 0, which keeps a scripted finger apart from the mouse, whose pointer id is
      // -1.
      if (err.empty()) err = r.integer("id", id, 0, 0, 1 << 30);
      if (err.empty()) err = r.vec2("position", position);
      if (err.empty()) err = r.integer("hold", hold, 1, 0, kMaxHold);
      if (!err.empty()) return fail(err);
      if (type == "touchDown") staged.at(frame, InputEvent::touchDown(id, position));
      if (type == "touchMove") staged.at(frame, InputEvent::touchMove(id, position));
      if (type == "touchUp") staged.at(frame, InputEvent::touchUp(id, position));
      if (type == "tap") staged.tap(frame, id, position, hold);
    } else if (type == "buttonDown" || type == "buttonUp" || type == "buttonHold") {
      // A finger on a named on-screen widget; the position is looked up when the event applies.
      err = r.checkKeys(type == "buttonHold" ? std::initializer_list<const char*>{"widget", "id", "hold"}
                                             : std::initializer_list<const char*>{"widget", "id"});
      auto widget = j.find("widget");
      if (err.empty() && (widget == j.end() || !widget->is_string() || widget->get<std::string>().empty())) {
        err = "needs \"widget\": the name of an on-screen widget";
      }
      if (err.empty()) err = r.integer("id", id, 0, 0, 1 << 30);
      // The hold starts at 1 here, where a tap may have 0, so the release falls in a later frame
      // than the press.
      if (err.empty()) err = r.integer("hold", hold, 1, 1, kMaxHold);
      if (!err.empty()) return fail(err);
      InputEvent down = InputEvent::touchDown(id, {});
      down.text = widget->get<std::string>();
      InputEvent up = InputEvent::touchUp(id, {});
      // The release carries the widget's name too, because each event is located separately when
      // it applies.
      up.text = down.text;
      if (type != "buttonUp") staged.at(frame, down);
      if (type == "buttonUp") staged.at(frame, up);
      if (type == "buttonHold") staged.at(frame + static_cast<std::uint64_t>(hold), up);
    } else if (type == "touchCancel") {
      err = r.checkKeys({"id"});
      if (err.empty()) err = r.integer("id", id, 0, 0, 1 << 30);
      if (!err.empty()) return fail(err);
      staged.at(frame, InputEvent::touchCancel(id));
    } else if (type == "drag") {
      int frames = 1;
      err = r.checkKeys({"id", "from", "to", "frames"});
      if (err.empty()) err = r.integer("id", id, 0, 0, 1 << 30);
      if (err.empty()) err = r.vec2("from", position);
      if (err.empty()) err = r.vec2("to", other);
      if (err.empty()) err = r.integer("frames", frames, 1, 1, 100000);
      if (!err.empty()) return fail(err);
      staged.drag(frame, id, position, other, frames);
    } else if (type == "mouseMove") {
      err = r.checkKeys({"position"});
      if (err.empty()) err = r.vec2("position", position);
      if (!err.empty()) return fail(err);
      staged.at(frame, InputEvent::mouseMove(position));
    } else if (type == "mouseDelta" || type == "scroll") {
      err = r.checkKeys({"delta"});
      if (err.empty()) err = r.vec2("delta", other);
      if (!err.empty()) return fail(err);
      staged.at(frame, type == "scroll" ? InputEvent::scroll(other) : InputEvent::mouseDelta(other));
    } else if (type == "mouseDown" || type == "mouseUp" || type == "click") {
      err = r.checkKeys(type == "click" ? std::initializer_list<const char*>{"button", "position", "hold"}
                                        : std::initializer_list<const char*>{"button", "position"});
      if (err.empty()) err = r.integer("button", button, 0, 0, kMouseButtonCount - 1);
      // Only a click must say where it happens; for mouseDown and mouseUp the position is
      // optional.
      if (err.empty()) err = r.vec2("position", position, type == "click");
      if (err.empty()) err = r.integer("hold", hold, 1, 0, kMaxHold);
      if (!err.empty()) return fail(err);
      if (type == "click") {
        staged.click(frame, position, hold, button);
      } else {
        // A move is sent only if the script gave a position. Sending the default of 0, 0 would
        // throw the mouse into the corner of the screen.
        if (j.contains("position")) staged.at(frame, InputEvent::mouseMove(position));
        staged.at(frame, type == "mouseDown" ? InputEvent::mouseButtonDown(button) : InputEvent::mouseButtonUp(button));
      }
    } else if (type == "padConnect" || type == "padDisconnect") {
      std::string name = "Gamepad";
      err = r.checkKeys(type == "padConnect" ? std::initializer_list<const char*>{"pad", "name"}
                                             : std::initializer_list<const char*>{"pad"});
      if (err.empty()) err = r.integer("pad", pad, 0, 0, kMaxGamepads - 1);
      // The name is optional, and without one the pad keeps "Gamepad" from above.
      if (err.empty()) err = r.text("name", name, false);
      if (!err.empty()) return fail(err);
      staged.at(frame, type == "padConnect" ? InputEvent::gamepadConnected(pad, name) : InputEvent::gamepadDisconnected(pad));
    } else if (type == "padButtonDown" || type == "padButtonUp") {
      std::string name;
      err = r.checkKeys({"pad", "button"});
      if (err.empty()) err = r.integer("pad", pad, 0, 0, kMaxGamepads - 1);
      if (err.empty()) err = r.text("button", name);
      if (!err.empty()) return fail(err);
      const std::optional<GamepadButton> b = gamepadButtonFromName(name);
      if (!b) return fail("unknown gamepad button '" + name + "'");
      staged.at(frame, type == "padButtonDown" ? InputEvent::gamepadButtonDown(pad, *b) : InputEvent::gamepadButtonUp(pad, *b));
    } else if (type == "padAxis") {
      std::string name;
      float value = 0.0f;
      err = r.checkKeys({"pad", "axis", "value"});
      if (err.empty()) err = r.integer("pad", pad, 0, 0, kMaxGamepads - 1);
      if (err.empty()) err = r.text("axis", name);
      if (err.empty()) err = r.number("value", value);
      if (err.empty() && (value < -1.0f || value > 1.0f)) err = "\"value\" must be from -1 to 1";
      if (!err.empty()) return fail(err);
      const std::optional<GamepadAxis> a = gamepadAxisFromName(name);
      if (!a) return fail("unknown gamepad axis '" + name + "'");
      staged.at(frame, InputEvent::gamepadAxis(pad, *a, value));
    } else if (type == "network") {
      err = r.checkKeys({"reachable"});
      auto reachable = j.find("reachable");
      if (err.empty() && (reachable == j.end() || !reachable->is_boolean())) err = "needs \"reachable\": true or false";
      if (!err.empty()) return fail(err);
      staged.at(frame, InputEvent::network(reachable->get<bool>()));
    } else if (type == "screen") {
      err = r.checkKeys({"size"});
      if (err.empty()) err = r.screenSize("size", position);
      if (!err.empty()) return fail(err);
      staged.at(frame, InputEvent::screenSize(position.x, position.y));
    } else {
      return fail("unknown type '" + type + "'");
    }
    // Frames stay far from the integer's end, so a release after "hold" cannot wrap round.
    if (staged.lastFrame_ > kLastFrame) {
      return fail(fmt::format("its last event (after \"hold\" or \"frames\") lands past frame {}", kLastFrame));
    }
  }
  // The staged records go after everything added before, keeping their own order.
  queue_.reserve(queue_.size() + staged.queue_.size());
  // Staged orders start from 0 and are shifted past those already given out: with 3 records added
  // earlier, staged order 0 becomes 3. On a shared frame, older records therefore still play
  // first.
  for (Timed& t : staged.queue_) {
    t.order += nextOrder_;
    queue_.push_back(std::move(t));
  }
  // The records were appended without regard to heap order, so the heap is rebuilt once for all of
  // them.
  std::make_heap(queue_.begin(), queue_.end(), later);
  nextOrder_ += staged.nextOrder_;
  pending_ += staged.pending_;
  lastFrame_ = std::max(lastFrame_, staged.lastFrame_);
  // A list of deltas replaces the earlier one, and a script without any leaves it in place. Prefs
  // are added after those from earlier scripts.
  if (!staged.frameDeltas_.empty()) frameDeltas_ = std::move(staged.frameDeltas_);
  for (auto& pref : staged.prefs_) prefs_.push_back(std::move(pref));
  return true;
}

bool ScriptedInput::loadFile(const std::string& path, std::string& error) {
  std::string text;
  if (!readTextFile(path, text)) {
    error = path + ": cannot be read";
    return false;
  }
  return loadText(text, path, error);
}

// Delivers everything due up to and including this frame, so records for frames that were skipped
// are caught up rather than lost. An overdue drag catches up as well: one starting at frame 5 and
// first collected at frame 8 gives its steps for 5, 6, 7 and 8 in one call.
void ScriptedInput::collect(std::uint64_t frame, std::vector<InputEvent>& out) {
  while (!queue_.empty() && queue_.front().frame <= frame) {
    // Moves the earliest record to the back of the vector, where it can be changed or removed
    // without disturbing the rest of the heap.
    std::pop_heap(queue_.begin(), queue_.end(), later);
    Timed& t = queue_.back();
    --pending_;
    if (t.dragFrames == 0) {
      out.push_back(std::move(t.event));
      queue_.pop_back();
      continue;
    }
    out.push_back(dragEvent(t));
    // The step after the last move is the touch-up, so the record is finished once dragStep passes
    // it. With dragFrames 4, step 5 lifts the finger and the count then reaches 6, which ends the
    // drag.
    if (++t.dragStep > t.dragFrames + 1) {
      queue_.pop_back();
      continue;
    }
    ++t.frame;  // the drag's next step keeps its place among the records of its frame
    std::push_heap(queue_.begin(), queue_.end(), later);
  }
}

}  // namespace zq
