// An animation file (content/animations/NAME.json): named clips and, for an Animator, a state
// machine over them. A clip player uses only the clips.
//
//   {
//     "clips": {"GateOpen": {...}, "GateClose": {...}},          see AnimationClip.h
//     "parameters": {"Open": "trigger", "LiftMove": "bool", "Stage": {"type": "int", "default": 1}},
//     "states": [                                                 the first is the entry
//       {"name": "Closed"},                                        no clip: holds the pose
//       {"name": "Open", "clip": "GateOpen", "speed": 1, "loop": false}
//     ],
//     "entry": "Closed",                                          optional
//     "transitions": [
//       {"from": "Closed", "to": "Open", "conditions": [{"trigger": "Open"}], "duration": 0.1},
//       {"from": "*", "to": "Closed", "conditions": [{"bool": "Shut", "equals": true}]},
//       {"from": "Spin", "to": "Stop", "exitTime": 1}              after one pass of the clip
//     ]
//   }
//
// Parameter types: "trigger", "bool", "int", "float"; "default" sets the starting value.
// Conditions: {"trigger": P}; {"bool": P, "equals": true}; {"int": P, "equals" | "notEquals" |
// "greater" | "less": N}; {"float": P, "greater" | "less": X}. "from": "*" is any state but
// the target itself. "exitTime" is in passes of the state's clip (1 = its end); "duration"
// (s) cross-fades from the old state's pose. A state's "loop" defaults to its clip's.
//
// A name that matches nothing (a state, clip or parameter) leaves out that one element and is
// listed in `problems`; anything else malformed makes the file unusable.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace zq {

enum class ParameterType : std::uint8_t { Trigger, Bool, Int, Float };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Trigger;
  bool defaultBool = false;
  int defaultInt = 0;
  float defaultFloat = 0.0f;
};

enum class ConditionTest : std::uint8_t { Set, Equals, NotEquals, Greater, Less };

struct TransitionCondition {
  int parameter = 0;
  ConditionTest test = ConditionTest::Set;
  bool boolValue = false;
  int intValue = 0;
  float floatValue = 0.0f;
};

struct AnimatorState {
  std::string name;
  int clip = -1;  // none: the state holds the pose
  float speed = 1.0f;
  bool loop = false;
};

/// `from` of a transition that leaves any state.
inline constexpr int kAnyState = -1;

struct AnimatorTransition {
  int from = kAnyState;
  int to = 0;
  std::vector<TransitionCondition> conditions;
  float exitTime = -1.0f;  // passes of the clip before it may fire; below 0: no wait
  float duration = 0.0f;   // cross-fade (s)
};

struct AnimationFile {
  std::string name;
  std::string file;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int entryState = 0;
  /// Names that matched nothing; the elements naming them were left out.
  std::vector<std::string> problems;

  bool hasStateMachine() const { return !states.empty(); }
  /// Index by name, or -1.
  int findClip(std::string_view clip) const;
  int findState(std::string_view state) const;
  int findParameter(std::string_view parameter) const;

  struct Parsed {
    std::shared_ptr<const AnimationFile> data;  // null when errors is not empty
    std::vector<std::string> errors;  // each says where in the file, not which file
  };
  /// Reads the file's text; `name` is the animation's name, `file` its path.
  static Parsed parse(std::string_view text, const std::string& name, const std::string& file);
};

}  // namespace zq
