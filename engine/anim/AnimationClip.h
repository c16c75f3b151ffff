// A clip: keyframed position, rotation and scale tracks on an object and its named children,
// and events that call a component operation on the animated object at a set time.
//
// Data form (one entry of an animation file's "clips"):
//
//   "GateOpen": {
//     "length": 1.0,                     optional (s): the last key or event time
//     "loop": false,                     how a clip player and states play it unless told
//     "tracks": [
//       {"path": "Left", "property": "rotation", "interpolation": "linear",
//        "keys": [[0, [0, 0, 0]], [1, [0, -95, 0]]]},          [time, [x, y, z]] keys
//       {"property": "position", "y": [[0, 0], [2, 3]]}       one curve per axis; the
//     ],                                                      axes left out keep their value
//     "events": [{"time": 1, "component": "ToggelMove", "operation": "MoveLeft"}]
//   }
//
// "path" names a descendant by names from the animated object ("Arm/Blade"); empty or left out
// is the object itself. "property" is "position", "rotation" (Euler degrees, the engine's
// order) or "scale", all local to the parent. A vector key with tangents is
// [time, [x, y, z], [in x, y, z], [out x, y, z]]. An event may carry an "argument" of the kind
// its operation takes.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/KeyframeCurve.h"
#include "engine/core/Argument.h"
#include "engine/core/Ref.h"

namespace zq {

class SceneObject;
struct TypeDescription;
struct OperationInfo;

/// What reading animation data found: errors make the whole file unusable; problems (a name
/// that matches nothing) leave out the one element and the rest plays.
struct AnimationIssues {
  std::vector<std::string> errors;
  std::vector<std::string> problems;
};

enum class TrackProperty : std::uint8_t { Position, Rotation, Scale };

struct AnimationTrack {
  /// A descendant of the animated object by names; empty for the object itself.
  std::string path;
  TrackProperty property = TrackProperty::Position;
  /// x, y, z; rotation in Euler degrees.
  std::array<KeyframeCurve, 3> axes;
  /// Bit i set: axes[i] is animated.
  std::uint8_t animatedAxes = 0;
};

struct ClipEvent {
  float time = 0.0f;  // (s) into the clip
  const TypeDescription* type = nullptr;
  const OperationInfo* operation = nullptr;
  Argument argument;
};

struct AnimationClip {
  std::string name;
  /// Playing time of one pass (s).
  float length = 0.0f;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  /// In time order.
  std::vector<ClipEvent> events;

  /// Clip time after `seconds` of playback: wrapped when looping, else held at the end.
  float clipTime(double seconds, bool looping) const;
  /// Poses the targets (one per track, in track order; empty ones are skipped) at clip time
  /// `time`. With `weight` below 1 each value moves only that far from where it is now.
  void sample(std::span<const Ref<SceneObject>> targets, float time, float weight = 1.0f) const;
  /// Calls the events of playback seconds (from, to] on `root` (to below from calls none);
  /// with `includeStart`, events at exactly `from` too. Looping passes are followed, at most a
  /// few per call. Gives the first event whose component `root` lacks (skipped), or null.
  const ClipEvent* fireEvents(SceneObject& root, double from, double to, bool looping, bool includeStart) const;
  /// What a player logs about an event whose component is not on its object.
  static std::string describeMissed(const ClipEvent& e);
  /// The descendant of `root` each track animates, in track order (empty where none matches).
  void bind(SceneObject& root, std::vector<Ref<SceneObject>>& out) const;

  /// Reads one clip; what is wrong goes to `issues`, each line starting with `where`.
  static bool read(const nlohmann::json& value, const std::string& where, AnimationClip& out,
                   AnimationIssues& issues);
};

}  // namespace zq
