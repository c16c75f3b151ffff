/*
 * Reads animation clips from JSON and plays them on scene objects. AnimationClip::read checks one
 * clip's form and turns it into tracks of per-axis curves and a time-ordered event list; an error
 * makes it return false, while an event naming an unknown component or operation is just left out.
 * For playback, bind first resolves the tracks to objects, clipTime maps playback seconds into the
 * clip, and sample writes the pose through the bound list, matched to the tracks by index.
 * fireEvents takes playback seconds, not clip time, because it follows the loop passes itself. The
 * clip keeps no playback state, so callers hold the time and the bound list.
 */
#include "engine/anim/AnimationClip.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/anim/NamedValue.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace zq {
namespace {

// Looping passes followed by one fireEvents call: enough for any frame, and a bound when a
// tiny clip runs at a huge speed.
constexpr long kMaxPassesPerCall = 4;

// Reports each unknown key instead of stopping at the first, so one read shows them together. v
// must be an object: it.key() throws for other kinds of value, so callers test is_object() first.
bool onlyKeys(const nlohmann::json& v, std::initializer_list<const char*> allowed, const std::string& where,
              AnimationIssues& issues) {
  bool ok = true;
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    if (std::none_of(allowed.begin(), allowed.end(), [&key](const char* a) { return key == a; })) {
      std::string list;
      for (const char* a : allowed) list += std::string(list.empty() ? "" : ", ") + a;
      issues.errors.push_back(where + ": unknown key '" + key + "' (expected " + list + ")");
      ok = false;
    }
  }
  return ok;
}

bool readProperty(const nlohmann::json& v, TrackProperty& out) {
  static constexpr NamedValue<TrackProperty> kNames[] = {
      {"position", TrackProperty::Position}, {"rotation", TrackProperty::Rotation}, {"scale", TrackProperty::Scale}};
  return readNamed(v, kNames, out);
}

std::string readVector(const nlohmann::json& v, glm::vec3& out) { return readFloats<3>(v, &out.x, 3, "[x, y, z]"); }

// [time, [x, y, z]] or [time, [x, y, z], [in], [out]] keys into one curve per axis.
std::string readVectorKeys(const nlohmann::json& keys, KeyInterpolation interpolation,
                           std::array<KeyframeCurve, 3>& axes) {
  if (!keys.is_array() || keys.empty()) return kindError("a list of [time, [x, y, z]] keys", keys);
  std::array<std::vector<Keyframe>, 3> perAxis;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const nlohmann::json& k = keys[i];
    const std::string at = "key " + std::to_string(i) + ": ";
    if (!k.is_array() || (k.size() != 2 && k.size() != 4) || !isFloatValue(k[0])) {
      return at + kindError("[time, [x, y, z]] or [time, [x, y, z], [in], [out]]", k);
    }
    glm::vec3 value, in(0.0f), out(0.0f);
    std::string err = readVector(k[1], value);
    if (err.empty() && k.size() == 4) err = readVector(k[2], in);
    if (err.empty() && k.size() == 4) err = readVector(k[3], out);
    if (!err.empty()) return at + err;
    // Tangents make a key Smooth whatever the track's interpolation says; a two-part key takes the
    // track's mode and zero tangents.
    const KeyInterpolation mode = k.size() == 4 ? KeyInterpolation::Smooth : interpolation;
    // Splits the key by axis: [1, [0, -95, 0]] adds value 0 to x, -95 to y and 0 to z, each at
    // time 1.
    for (int a = 0; a < 3; ++a) perAxis[a].push_back(Keyframe{k[0].get<float>(), value[a], in[a], out[a], mode});
  }
  for (int a = 0; a < 3; ++a) axes[a] = KeyframeCurve(std::move(perAxis[a]));
  return {};
}

bool readTrack(const nlohmann::json& v, const std::string& where, AnimationTrack& out, AnimationIssues& issues) {
  if (!v.is_object()) {
    issues.errors.push_back(where + ": " + kindError("a track object", v));
    return false;
  }
  if (!onlyKeys(v, {"path", "property", "interpolation", "keys", "x", "y", "z"}, where, issues)) return false;
  auto fail = [&](const std::string& message) {
    issues.errors.push_back(where + ": " + message);
    return false;
  };
  if (v.contains("path")) {
    if (!v["path"].is_string()) return fail("path: " + kindError("a child path", v["path"]));
    out.path = v["path"].get<std::string>();
  }
  if (!v.contains("property") || !readProperty(v["property"], out.property)) {
    return fail("needs \"property\": \"position\", \"rotation\" or \"scale\"");
  }
  KeyInterpolation interpolation = KeyInterpolation::Linear;
  if (v.contains("interpolation") && !readInterpolation(v["interpolation"], interpolation)) {
    return fail("interpolation: " + kindError("\"linear\", \"stepped\" or \"smooth\"", v["interpolation"]));
  }
  const bool perAxis = v.contains("x") || v.contains("y") || v.contains("z");
  // perAxis is true when x, y or z is there, so equality catches both wrong forms: "keys" beside
  // "x" gives true == true, and neither gives false == false.
  if (v.contains("keys") == perAxis) return fail("needs either \"keys\" or curves \"x\", \"y\", \"z\"");
  if (!perAxis) {
    if (std::string err = readVectorKeys(v["keys"], interpolation, out.axes); !err.empty()) return fail("keys: " + err);
    out.animatedAxes = 0b111;
    return true;
  }
  static constexpr const char* kAxisNames[3] = {"x", "y", "z"};
  for (int a = 0; a < 3; ++a) {
    if (!v.contains(kAxisNames[a])) continue;
    if (std::string err = KeyframeCurve::read(v[kAxisNames[a]], out.axes[a]); !err.empty()) {
      return fail(std::string(kAxisNames[a]) + ": " + err);
    }
    // Sets the bit of this axis: a track with just "y" ends with 0b010, and sample then takes x
    // and z from the object's present value.
    out.animatedAxes = static_cast<std::uint8_t>(out.animatedAxes | (1u << a));
  }
  return true;
}

// The event's argument in the kind its operation takes.
std::string readArgument(const nlohmann::json* v, ValueKind kind, Argument& out) {
  if (kind == ValueKind::None) return v ? "the operation takes no argument" : "";
  if (!v) return std::string("needs an \"argument\" (") + valueKindName(kind) + ")";
  switch (kind) {
    case ValueKind::Int:
      if (!isIntValue(*v)) return kindError("an integer", *v);
      out = Argument::ofInt(v->get<int>());
      return {};
    case ValueKind::Float:
      if (!isFloatValue(*v)) return kindError("a number", *v);
      out = Argument::ofFloat(v->get<float>());
      return {};
    case ValueKind::Bool:
      if (!v->is_boolean()) return kindError("true or false", *v);
      out = Argument::ofBool(v->get<bool>());
      return {};
    case ValueKind::Text:
      if (!v->is_string()) return kindError("a text", *v);
      out = Argument::ofText(v->get<std::string>());
      return {};
    default:
      return "clip events cannot pass an object";
  }
}

// Failures go to two lists: a malformed event to errors, an unknown component or operation name to
// problems. AnimationClip::read tells them apart by whether the error list grew.
bool readEvent(const nlohmann::json& v, const std::string& where, ClipEvent& out, AnimationIssues& issues) {
  if (!v.is_object()) {
    issues.errors.push_back(where + ": " + kindError("an event object", v));
    return false;
  }
  if (!onlyKeys(v, {"time", "component", "operation", "argument"}, where, issues)) return false;
  // The order of the tests matters: contains() guards the const v[...] access, and the kind check
  // guards get<float>(), which throws on a value that is not a number.
  if (!v.contains("time") || !isFloatValue(v["time"]) || v["time"].get<float>() < 0.0f || !v.contains("component") ||
      !v["component"].is_string() || !v.contains("operation") || !v["operation"].is_string()) {
    issues.errors.push_back(where + ": needs \"time\" (s, at least 0), \"component\" and \"operation\"");
    return false;
  }
  out.time = v["time"].get<float>();
  const std::string& component = v["component"].get_ref<const std::string&>();
  const std::string& operation = v["operation"].get_ref<const std::string&>();
  // Events keep plain pointers to the type and operation found here, so the registry entries must
  // outlive the clip.
  out.type = ComponentRegistry::global().find(component);
  if (!out.type) {
    issues.problems.push_back(where + ": no component type '" + component + "'");
    return false;
  }
  out.operation = out.type->operation(operation);
  if (!out.operation) {
    issues.problems.push_back(where + ": " + component + " has no operation '" + operation + "'");
    return false;
  }
  const nlohmann::json* argument = v.contains("argument") ? &v["argument"] : nullptr;
  if (std::string err = readArgument(argument, out.operation->argument, out.argument); !err.empty()) {
    issues.errors.push_back(where + ": argument: " + err);
    return false;
  }
  return true;
}

// False when the object has no component of the event's type.
bool callEvent(SceneObject& root, const ClipEvent& e) {
  // The first component of the type takes the call. The loop is left straight after it, so the
  // list is not walked on if the operation changed it.
  for (const auto& c : root.components()) {
    if (e.type->isInstance(*c)) {
      e.operation->call(*c, e.argument);
      return true;
    }
  }
  return false;
}

}  // namespace

float AnimationClip::clipTime(double seconds, bool looping) const {
  // !(seconds > 0.0) also catches NaN, which seconds <= 0.0 would let through. The length test
  // keeps a zero divisor out of fmod.
  if (length <= 0.0f || !(seconds > 0.0)) return 0.0f;
  // With length 2, 5 s gives 1 and exactly 4 s gives 0; without looping both give 2.
  if (looping) return static_cast<float>(std::fmod(seconds, static_cast<double>(length)));
  return seconds >= length ? length : static_cast<float>(seconds);
}

void AnimationClip::sample(std::span<const Ref<SceneObject>> targets, float time, float weight) const {
  const std::size_t count = std::min(tracks.size(), targets.size());
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject* o = targets[i].get();
    if (!o) continue;
    const AnimationTrack& track = tracks[i];
    Transform& t = o->transform();
    if (track.property == TrackProperty::Rotation) {
      // With three animated axes each component is overwritten below, so the current angles need
      // not be read. Otherwise they supply the axes the track leaves out.
      glm::vec3 euler = track.animatedAxes == 0b111 ? glm::vec3(0.0f) : t.localEulerAngles();
      for (int a = 0; a < 3; ++a) {
        if (track.animatedAxes & (1u << a)) euler[a] = track.axes[a].evaluate(time);
      }
      glm::quat q = quatFromEuler(euler);
      if (weight < 1.0f) q = glm::slerp(t.localRotation(), q, weight);
      t.setLocalRotation(q);
      continue;
    }
    const bool position = track.property == TrackProperty::Position;
    const glm::vec3 now = position ? t.localPosition() : t.localScale();
    glm::vec3 v = now;
    for (int a = 0; a < 3; ++a) {
      if (track.animatedAxes & (1u << a)) v[a] = track.axes[a].evaluate(time);
    }
    // At weight 0.25 a value of 0 with a key of 8 becomes 2, and a second call moves it to 3.5,
    // because the current value is read again. Axes that are not animated have v equal to now, so
    // the mix has nothing to move.
    if (weight < 1.0f) v = glm::mix(now, v, weight);
    if (position) {
      t.setLocalPosition(v);
    } else {
      t.setLocalScale(v);
    }
  }
}

const ClipEvent* AnimationClip::fireEvents(SceneObject& root, double from, double to, bool looping,
                                          bool includeStart) const {
  if (events.empty() || to < from) return nullptr;
  const ClipEvent* missed = nullptr;
  auto fireRange = [&](double lo, double hi, bool inclusive) {
    for (const ClipEvent& e : events) {
      // The range is open at lo, so consecutive calls that meet at a time call its event once.
      // callEvent stands before !missed so that later events still run after one was missed.
      if ((e.time > lo || (inclusive && e.time == lo)) && e.time <= hi && !callEvent(root, e) && !missed) missed = &e;
    }
  };
  if (!looping || length <= 0.0f) {
    fireRange(from, to, includeStart);
    return missed;
  }
  const double len = length;
  // With len 2, from 1.5 and to 4.5, passes 0 to 2 fire (1.5, 2], (0, 2] and (0, 0.5] in clip
  // time.
  const long first = static_cast<long>(std::floor(from / len));
  const long last = std::min(static_cast<long>(std::floor(to / len)), first + kMaxPassesPerCall - 1);
  for (long pass = first; pass <= last; ++pass) {
    const double start = static_cast<double>(pass) * len;
    const double lo = pass == first ? from - start : 0.0;
    // hi is to - start only in the pass that really holds to; when the cap sets the last pass,
    // that pass runs to the clip's end and events beyond it are not called.
    const double hi = pass == static_cast<long>(std::floor(to / len)) ? to - start : len;
    fireRange(lo, hi, includeStart && pass == first);
  }
  return missed;
}

void AnimationClip::bind(SceneObject& root, std::vector<Ref<SceneObject>>& out) const {
  out.clear();
  for (const AnimationTrack& track : tracks) {
    // An entry is added even when no child matches, which keeps out[i] the target of tracks[i];
    // sample skips the empty ones.
    out.emplace_back(track.path.empty() ? &root : root.findChild(track.path));
  }
}

std::string AnimationClip::describeMissed(const ClipEvent& e) {
  return "event " + e.type->name + "." + e.operation->name + " at " + fmt::format("{}", e.time) +
         " s: the animated object has no " + e.type->name;
}

// Appends to out.tracks and out.events, so out should come in fresh. Reading goes on after a bad
// field or element to gather more errors, and the result is then false.
bool AnimationClip::read(const nlohmann::json& v, const std::string& where, AnimationClip& out,
                         AnimationIssues& issues) {
  if (!v.is_object()) {
    issues.errors.push_back(where + ": " + kindError("a clip object", v));
    return false;
  }
  if (!onlyKeys(v, {"length", "loop", "tracks", "events"}, where, issues)) return false;
  bool ok = true;
  auto fail = [&](const std::string& message) {
    issues.errors.push_back(where + ": " + message);
    ok = false;
  };
  // A flag rather than a test for 0, because a given length of 0 is valid and must not be replaced
  // by the last time.
  bool lengthGiven = false;
  if (v.contains("length")) {
    if (!isFloatValue(v["length"]) || v["length"].get<float>() < 0.0f) {
      fail("length: " + kindError("a number of seconds, at least 0", v["length"]));
    } else {
      out.length = v["length"].get<float>();
      lengthGiven = true;
    }
  }
  if (v.contains("loop")) {
    if (v["loop"].is_boolean()) {
      out.loop = v["loop"].get<bool>();
    } else {
      fail("loop: " + kindError("true or false", v["loop"]));
    }
  }
  float lastTime = 0.0f;
  if (v.contains("tracks")) {
    if (!v["tracks"].is_array()) {
      fail("tracks: " + kindError("a list of tracks", v["tracks"]));
    } else {
      for (std::size_t i = 0; i < v["tracks"].size(); ++i) {
        AnimationTrack track;
        if (!readTrack(v["tracks"][i], where + " track " + std::to_string(i), track, issues)) {
          ok = false;
          continue;
        }
        for (const KeyframeCurve& c : track.axes) lastTime = std::max(lastTime, c.endTime());
        out.tracks.push_back(std::move(track));
      }
    }
  }
  if (v.contains("events")) {
    if (!v["events"].is_array()) {
      fail("events: " + kindError("a list of events", v["events"]));
    } else {
      for (std::size_t i = 0; i < v["events"].size(); ++i) {
        ClipEvent event;
        const std::size_t errorsBefore = issues.errors.size();
        if (!readEvent(v["events"][i], where + " event " + std::to_string(i), event, issues)) {
          if (issues.errors.size() != errorsBefore) ok = false;  // a missing name leaves the event out
          continue;
        }
        lastTime = std::max(lastTime, event.time);
        out.events.push_back(std::move(event));
      }
      // fireEvents calls events in list order, so they must be sorted by time; the stable sort
      // keeps events at the same time in file order.
      std::stable_sort(out.events.begin(), out.events.end(),
                       [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
  }
  // With tracks ending at 2 and an event at 3 the length becomes 3. A clip with neither gets 0,
  // for which clipTime gives 0.
  if (!lengthGiven) out.length = lastTime;
  return ok;
}

}  // namespace zq
