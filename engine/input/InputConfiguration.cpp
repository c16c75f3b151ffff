/*
 * Turns the JSON text of an input configuration into axis and button definitions, and evaluates
 * those definitions against the touch-control layer. The parser works on a local configuration,
 * checks every definition in it, builds the name lookup and replaces the caller's object only when
 * all of it is good. At run time update has to come once per frame before the queries, because
 * smoothed digital values and the edges of analog and remote buttons are stored in the definition.
 * Plain buttons, mouse axes and analog axes keep no such state and are read from the layer at the
 * moment of the query.
 */
#include "engine/input/InputConfiguration.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/input/InputState.h"
#include "engine/input/TouchControls.h"

namespace zq {

std::string_view playerName(PlayerID player) {
  switch (player) {
    case PlayerID::One: return "One";
    case PlayerID::Two: return "Two";
    case PlayerID::Three: return "Three";
    case PlayerID::Four: return "Four";
  }
  // A value cast from outside the enum reads as "One" instead of leaving the function without a
  // result.
  return "One";
}

namespace {
// Indexed by the numeric value of InputType in both directions: inputTypeName reads a name by
// index and readType casts the index back. The order here must therefore follow the enum.
constexpr std::string_view kTypeNames[] = {"Button",     "MouseAxis",    "DigitalAxis", "AnalogAxis",
                                           "RemoteAxis", "RemoteButton", "AnalogButton"};
}  // namespace

std::string_view inputTypeName(InputType type) {
  const auto i = static_cast<std::size_t>(type);
  // A negative value turns into a huge index in the cast above, so this one comparison catches
  // both ends of the range.
  return i < std::size(kTypeNames) ? kTypeNames[i] : std::string_view("Button");
}

// ---------------------------------------------------------------- evaluation

namespace {
bool held(ButtonState s) { return s == ButtonState::Pressed || s == ButtonState::JustPressed; }

// Pressed on the frame it reaches the threshold, held while it stays, released the frame it
// leaves, then at rest.
ButtonState advance(ButtonState s, bool down) {
  // Over four frames with down = no, yes, yes, no, a Released state goes Released, JustPressed,
  // Pressed, JustReleased. Each edge lasts one call, so calling this twice in a frame would
  // swallow it.
  if (down) return held(s) ? ButtonState::Pressed : ButtonState::JustPressed;
  return held(s) ? ButtonState::JustReleased : ButtonState::Released;
}
}  // namespace

// Must run exactly once per frame for an active definition: a second call would move the digital
// value twice and end one-frame button edges early. Button, MouseAxis, AnalogAxis and RemoteAxis
// only get their times recorded here.
void AxisConfiguration::update(const TouchControls& in, float dt, double now) {
  deltaTime = dt;
  lastUpdateTime = now;
  switch (type) {
    case InputType::DigitalAxis: {
      const bool up = in.key(positive) || in.key(altPositive);
      // The positive side wins when both directions are held, the same rule getAxisRaw follows.
      const bool down = !up && (in.key(negative) || in.key(altNegative));
      if (up) {
        // With value -0.6, sensitivity 3 and dt 0.1, snap gives 0 and then 0.3 in the same frame;
        // without it the value only climbs to -0.3.
        if (snap && value < 0.0f) value = 0.0f;
        // The value ramps up and stops at 1: sensitivity 3 at dt 0.1 gives 0.3, 0.6, 0.9, 1.0.
        value = std::min(1.0f, value + sensitivity * dt);
      } else if (down) {
        if (snap && value > 0.0f) value = 0.0f;
        value = std::max(-1.0f, value - sensitivity * dt);
      } else if (value > 0.0f) {
        // Clamping at 0 keeps the decay from overshooting to the other side: 0.2 less 3 * 0.1
        // would be -0.1 and becomes 0.
        value = std::max(0.0f, value - gravity * dt);
      } else if (value < 0.0f) {
        value = std::min(0.0f, value + gravity * dt);
      }
      break;
    }
    case InputType::AnalogButton: {
      const float raw = in.rawAxis(rawAxisName);
      // The sign is flipped before the threshold test, so an inverted button is pressed at -1
      // instead of 1. The stored state already contains the inversion and button() needs no
      // further handling.
      analogButtonState = advance(analogButtonState, (invert ? -raw : raw) >= 1.0f);
      break;
    }
    case InputType::RemoteButton:
      // A state set from code is seen as pressed or released for one frame.
      if (remoteButtonState == ButtonState::JustPressed) remoteButtonState = ButtonState::Pressed;
      // The two tests cannot chain, since the first only ever yields Pressed. JustPressed
      // therefore moves one step per update.
      if (remoteButtonState == ButtonState::JustReleased) remoteButtonState = ButtonState::Released;
      break;
    default: break;
  }
}

float AxisConfiguration::getAxis(const TouchControls& in) const {
  float v = 0.0f;
  switch (type) {
    // Not clamped, unlike the analog case: a fast mouse movement may give a result well outside -1
    // to 1.
    case InputType::MouseAxis: v = in.rawAxis(rawAxisName) * sensitivity; break;
    case InputType::DigitalAxis:
    case InputType::RemoteAxis: v = value; break;
    case InputType::AnalogAxis: {
      const float raw = in.rawAxis(rawAxisName);
      // The dead zone cuts without rescaling: with deadZone 0.2 a raw 0.19 reads 0 while 0.2 reads
      // 0.2. Scaling comes afterwards, so raw 0.6 with sensitivity 2 gives 1.2 and is clamped to
      // 1.
      v = std::clamp((std::fabs(raw) < deadZone ? 0.0f : raw) * sensitivity, -1.0f, 1.0f);
      break;
    }
    // Button types have no axis value, so asking one for an axis gives 0 and not an error.
    default: return 0.0f;
  }
  return invert ? -v : v;
}

float AxisConfiguration::getAxisRaw(const TouchControls& in) const {
  float v = 0.0f;
  switch (type) {
    case InputType::DigitalAxis:
      // Reads the keys directly and ignores the smoothed value, so it jumps to 1 on the frame the
      // key goes down while getAxis is still ramping.
      v = (in.key(positive) || in.key(altPositive)) ? 1.0f : (in.key(negative) || in.key(altNegative)) ? -1.0f : 0.0f;
      break;
    case InputType::MouseAxis:
    case InputType::AnalogAxis: v = in.rawAxis(rawAxisName); break;
    case InputType::RemoteAxis: v = value; break;
    default: return 0.0f;
  }
  return invert ? -v : v;
}

bool AxisConfiguration::button(const TouchControls& in, ButtonQuery q) const {
  const auto matches = [q](ButtonState s) {
    // Held accepts both Pressed and JustPressed, so it is already true on the first frame. The
    // other two queries match exactly one edge state.
    return q == ButtonQuery::Held ? held(s) : s == (q == ButtonQuery::Pressed ? ButtonState::JustPressed : ButtonState::JustReleased);
  };
  switch (type) {
    case InputType::Button:
      // Only the positive key counts for a Button; altPositive is not looked at. The layer
      // supplies the edges, so no state is kept for this type.
      return q == ButtonQuery::Held ? in.key(positive) : q == ButtonQuery::Pressed ? in.keyDown(positive) : in.keyUp(positive);
    case InputType::RemoteButton: return matches(remoteButtonState);
    case InputType::AnalogButton: return matches(analogButtonState);
    default: return false;
  }
}

bool AxisConfiguration::anyInput(const TouchControls& in) const {
  switch (type) {
    case InputType::Button: return in.key(positive);
    case InputType::DigitalAxis:
    // A digital axis counts only once its smoothed value has reached the end of its range, not on
    // the first frame of a key press. The magnitude is used, so invert makes no difference here or
    // for the raw axes below.
    case InputType::RemoteAxis: return std::fabs(value) >= 1.0f;
    case InputType::RemoteButton: return held(remoteButtonState);
    case InputType::AnalogButton: return held(analogButtonState);
    case InputType::MouseAxis:
    case InputType::AnalogAxis: return std::fabs(in.rawAxis(rawAxisName)) >= 1.0f;
  }
  return false;
}

void AxisConfiguration::reset() {
  value = 0.0f;
  remoteButtonState = ButtonState::Released;
  analogButtonState = ButtonState::Released;
}

void AxisConfiguration::setRemoteButton(bool pressed) {
  // Repeating the current state does nothing, so code may call this every frame with the same
  // value without producing new edges. A real change always lands on JustPressed or JustReleased,
  // which update later settles.
  if (pressed != held(remoteButtonState)) remoteButtonState = advance(remoteButtonState, pressed);
}

AxisConfiguration* InputConfiguration::find(std::string_view axisName) {
  auto it = byName_.find(axisName);
  // The pointer leads into the axes vector and is good only until that vector is changed or
  // replaced.
  return it == byName_.end() ? nullptr : &axes[it->second];
}

const AxisConfiguration* InputConfiguration::find(std::string_view axisName) const {
  auto it = byName_.find(axisName);
  return it == byName_.end() ? nullptr : &axes[it->second];
}

// The lookup stores positions, not pointers, so it stays right when the whole configuration is
// moved. After adding, removing or reordering axes it is stale until this runs again. With
// duplicate names emplace keeps the first one.
void InputConfiguration::index() {
  byName_.clear();
  for (std::size_t i = 0; i < axes.size(); ++i) byName_.emplace(axes[i].name, i);
}

// ---------------------------------------------------------------- the file

namespace {

using json = nlohmann::json;

constexpr int kMaxDepth = 8;  // the format nests four levels; anything deeper is not one

std::string shown(const json& v) {
  std::string s = v.dump();
  // Keeps messages short: longer text is cut to 37 characters plus three dots, 40 in all.
  return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// Needs an object, because only object iterators have key(); the caller checks that first.
bool checkKeys(const json& j, std::initializer_list<std::string_view> allowed, std::string& error) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end()) {
      error = "unknown key '" + it.key() + "'";
      return false;
    }
  }
  return true;
}

bool readKey(const json& v, Key& out, std::string& error) {
  if (!v.is_string()) {
    error = "expected a key name, got " + shown(v);
    return false;
  }
  const std::optional<Key> k = keyFromName(v.get<std::string>());
  if (!k) {
    error = "no key named '" + v.get<std::string>() + "'";
    return false;
  }
  out = *k;
  return true;
}

bool readFloat(const json& v, float& out, std::string& error) {
  // Whole numbers are accepted as well, so "sensitivity": 3 works. Magnitudes up to and including
  // 1e6 pass, and negative values are not refused.
  if (!v.is_number() || !std::isfinite(v.get<double>()) || std::fabs(v.get<double>()) > 1e6) {
    error = "expected a number, got " + shown(v);
    return false;
  }
  out = v.get<float>();
  return true;
}

bool readBool(const json& v, bool& out, std::string& error) {
  if (!v.is_boolean()) {
    error = "expected true or false, got " + shown(v);
    return false;
  }
  out = v.get<bool>();
  return true;
}

bool readType(const json& v, InputType& out, std::string& error) {
  if (v.is_string()) {
    for (std::size_t i = 0; i < std::size(kTypeNames); ++i) {
      // The match is exact, including upper and lower case. The position found becomes the enum
      // value.
      if (kTypeNames[i] == v.get<std::string>()) {
        out = static_cast<InputType>(i);
        return true;
      }
    }
  }
  error = "expected an input type (Button, MouseAxis, DigitalAxis, AnalogAxis, RemoteAxis, RemoteButton, "
          "AnalogButton), got " +
          shown(v);
  return false;
}

bool needsRawAxis(InputType t) {
  return t == InputType::MouseAxis || t == InputType::AnalogAxis || t == InputType::AnalogButton;
}

// How each key of a definition is read.
struct FieldReader {
  std::string_view key;
  // A plain function pointer, which is possible because the lambdas in the table capture nothing.
  // A new key needs one row there and no change to readAxis.
  bool (*read)(const json& v, AxisConfiguration& a, std::string& error);
};

bool readText(const json& v, std::string& out, std::string& error) {
  if (!v.is_string()) {
    error = "expected a text, got " + shown(v);
    return false;
  }
  out = v.get<std::string>();
  return true;
}

bool readPad(const json& v, int& out, std::string& error) {
  // A number written as 2.0 is a floating-point value in JSON terms and is refused, as are values
  // below 0 or above kMaxGamepads.
  if (!v.is_number_integer() || v.get<std::int64_t>() < 0 || v.get<std::int64_t>() > kMaxGamepads) {
    error = "expected a pad number from 1 to " + std::to_string(kMaxGamepads) + " (0: any), got " + shown(v);
    return false;
  }
  out = v.get<int>();
  return true;
}

constexpr FieldReader kFieldReaders[] = {
    {"name", [](const json& v, AxisConfiguration& a, std::string& e) { return readText(v, a.name, e); }},
    {"description", [](const json& v, AxisConfiguration& a, std::string& e) { return readText(v, a.description, e); }},
    {"axis", [](const json& v, AxisConfiguration& a, std::string& e) { return readText(v, a.axis, e); }},
    {"type", [](const json& v, AxisConfiguration& a, std::string& e) { return readType(v, a.type, e); }},
    {"positive", [](const json& v, AxisConfiguration& a, std::string& e) { return readKey(v, a.positive, e); }},
    {"negative", [](const json& v, AxisConfiguration& a, std::string& e) { return readKey(v, a.negative, e); }},
    {"altPositive", [](const json& v, AxisConfiguration& a, std::string& e) { return readKey(v, a.altPositive, e); }},
    {"altNegative", [](const json& v, AxisConfiguration& a, std::string& e) { return readKey(v, a.altNegative, e); }},
    {"deadZone", [](const json& v, AxisConfiguration& a, std::string& e) { return readFloat(v, a.deadZone, e); }},
    {"gravity", [](const json& v, AxisConfiguration& a, std::string& e) { return readFloat(v, a.gravity, e); }},
    {"sensitivity", [](const json& v, AxisConfiguration& a, std::string& e) { return readFloat(v, a.sensitivity, e); }},
    {"snap", [](const json& v, AxisConfiguration& a, std::string& e) { return readBool(v, a.snap, e); }},
    {"invert", [](const json& v, AxisConfiguration& a, std::string& e) { return readBool(v, a.invert, e); }},
    {"joystick", [](const json& v, AxisConfiguration& a, std::string& e) { return readPad(v, a.joystick, e); }},
};

// One definition; `field` names the key a problem is in.
bool readAxis(const json& j, AxisConfiguration& a, std::string& field, std::string& error) {
  if (!j.is_object()) {
    error = "expected an object, got " + shown(j);
    return false;
  }
  if (auto n = j.find("name"); n != j.end() && n->is_string()) a.name = n->get<std::string>();  // for messages
  for (auto it = j.begin(); it != j.end(); ++it) {
    const FieldReader* reader = nullptr;
    for (const FieldReader& r : kFieldReaders) {
      if (r.key == it.key()) reader = &r;
    }
    if (!reader) {
      error = "unknown key '" + it.key() + "'";
      return false;
    }
    field = it.key();
    if (!reader->read(it.value(), a, error)) return false;
  }
  field.clear();
  if (a.name.empty()) {
    field = "name";
    error = "every definition needs a non-empty name";
    return false;
  }
  if (!j.contains("type")) {
    field = "type";
    error = "every definition needs a type";
    return false;
  }
  // These checks wait until all keys are read, since they combine several of them: the raw name
  // needs type, axis and joystick together.
  if (needsRawAxis(a.type)) {
    // Axis "LeftTrigger" with joystick 2 becomes "Pad2 LeftTrigger"; with joystick 0 it stays
    // "LeftTrigger". Building it once here spares the per-frame reads any string work.
    a.rawAxisName = a.joystick > 0 ? "Pad" + std::to_string(a.joystick) + " " + a.axis : a.axis;
    if (!InputState::isRawAxisName(a.rawAxisName)) {
      field = "axis";
      error = a.axis.empty() ? "a " + std::string(inputTypeName(a.type)) + " needs a raw axis"
                             : "no raw axis named '" + a.rawAxisName + "'";
      return false;
    }
  }
  if (a.type == InputType::Button && a.positive == Key::None) {
    field = "positive";
    error = "a Button needs a positive key";
    return false;
  }
  // One direction is enough, which gives an axis that moves to one side only. The alternative keys
  // do not satisfy this check on their own.
  if (a.type == InputType::DigitalAxis && a.positive == Key::None && a.negative == Key::None) {
    field = "positive";
    error = "a DigitalAxis needs a positive or a negative key";
    return false;
  }
  return true;
}

}  // namespace

// On failure out is left as it was and error is filled. The configuration's name does not come
// from the text: the caller sets out.name beforehand and it is carried over.
bool parseInputConfiguration(std::string_view text, const std::string& file, InputConfiguration& out,
                             std::string& error) {
  bool tooDeep = false;
  json doc;
  try {
    doc = json::parse(text.begin(), text.end(), [&tooDeep](int depth, json::parse_event_t, json&) {
      // Once set, the flag makes every later callback return false, which discards the values and
      // keeps a deeply nested text from being built up. The resulting document is incomplete, so
      // tooDeep has to be tested before doc is used.
      if (depth > kMaxDepth) tooDeep = true;
      return !tooDeep;
    });
  } catch (const json::exception& e) {
    error = file + ": not valid JSON: " + e.what();
    return false;
  }
  if (tooDeep) {
    error = file + ": values nested deeper than an input configuration has them";
    return false;
  }
  if (!doc.is_object()) {
    error = file + ": expected an object with \"axes\", got " + shown(doc);
    return false;
  }
  std::string problem;
  if (!checkKeys(doc, {"description", "axes"}, problem)) {
    error = file + ": " + problem;
    return false;
  }
  InputConfiguration c;
  c.name = out.name;
  if (auto d = doc.find("description"); d != doc.end()) {
    if (!d->is_string()) {
      error = file + ": field 'description': expected a text, got " + shown(*d);
      return false;
    }
    c.description = d->get<std::string>();
  }
  const auto axes = doc.find("axes");
  if (axes == doc.end() || !axes->is_array()) {
    error = file + ": field 'axes': expected a list of definitions";
    return false;
  }
  for (std::size_t i = 0; i < axes->size(); ++i) {
    AxisConfiguration a;
    std::string field;
    if (!readAxis((*axes)[i], a, field, problem)) {
      // The message grows from the outside in, for example: input/pad.json: axes[2] 'Fire': field
      // 'positive': no key named 'Foo'. The name part is available even when another key fails,
      // because readAxis fetches it first.
      error = file + ": axes[" + std::to_string(i) + "]";
      if (!a.name.empty()) error += " '" + a.name + "'";
      if (!field.empty()) error += ": field '" + field + "'";
      error += ": " + problem;
      return false;
    }
    // Duplicates have to be refused here, because index() would silently keep the first and make
    // the second unreachable by name.
    for (const AxisConfiguration& earlier : c.axes) {
      if (earlier.name == a.name) {
        error = file + ": axes[" + std::to_string(i) + "]: a second definition named '" + a.name + "'";
        return false;
      }
    }
    c.axes.push_back(std::move(a));
  }
  // The lookup must be built before the move, so that the caller receives a configuration find can
  // use at once.
  c.index();
  out = std::move(c);
  return true;
}

}  // namespace zq
