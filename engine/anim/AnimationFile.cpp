/*
 * Turns the text of an animation file into a shared AnimationFile of clips, parameters, states and
 * transitions. AnimationFile::parse reads the JSON and hands it to a short-lived Reader, which
 * fills the file section by section and sorts what is wrong into errors and problems. References
 * between sections are names in the JSON and become list indexes here, so clips and parameters are
 * read before the states, entry and transitions that point at them. One error withholds the whole
 * file; with problems alone the caller gets the data, with the problems stored in it.
 */
#include "engine/anim/AnimationFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "engine/anim/NamedValue.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/JsonText.h"

namespace zq {
namespace {

// Gives the first match, or -1. The readers below treat a negative result as an unknown name.
// Indexes stay good during reading because the lists grow at the end and nothing is removed.
template <class T>
int indexByName(const std::vector<T>& items, std::string_view name) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// One table serves three uses: reading a declared type, naming a type in messages, and finding
// which key of a condition names its parameter.
constexpr NamedValue<ParameterType> kParameterTypes[] = {{"trigger", ParameterType::Trigger},
                                                          {"bool", ParameterType::Bool},
                                                          {"int", ParameterType::Int},
                                                          {"float", ParameterType::Float}};

bool readParameterType(const nlohmann::json& v, ParameterType& out) { return readNamed(v, kParameterTypes, out); }
const char* parameterTypeName(ParameterType t) { return nameOf(kParameterTypes, t); }

// Holds references, so the file and the issue list must outlive it. Mistakes in the data are
// reported through error and problem, and reading often carries on after one, so a single run can
// show several.
class Reader {
 public:
  Reader(AnimationFile& out, AnimationIssues& issues) : out_(out), issues_(issues) {}

  void read(const nlohmann::json& doc) {
    if (!doc.is_object()) return error("", kindError("an object with \"clips\" and optionally a state machine", doc));
    for (const auto& [key, value] : doc.items()) {
      if (key != "clips" && key != "parameters" && key != "states" && key != "entry" && key != "transitions") {
        error("", "unknown key '" + key + "' (expected clips, parameters, states, entry, transitions)");
      }
    }
    // The order is fixed by lookups, not by the JSON: readStates needs the clips, readEntry and
    // readTransitions need the states, and conditions need the parameters. Moving transitions up
    // would report valid names as unknown.
    if (doc.contains("clips")) readClips(doc["clips"]);
    if (doc.contains("parameters")) readParameters(doc["parameters"]);
    if (doc.contains("states")) readStates(doc["states"]);
    if (doc.contains("entry")) readEntry(doc["entry"]);
    if (doc.contains("transitions")) readTransitions(doc["transitions"]);
  }

 private:
  void error(const std::string& where, const std::string& message) {
    issues_.errors.push_back(where.empty() ? message : where + ": " + message);
  }
  void problem(const std::string& where, const std::string& message) {
    issues_.problems.push_back(where + ": " + message);
  }

  void readClips(const nlohmann::json& v) {
    if (!v.is_object()) return error("clips", kindError("an object of clips by name", v));
    for (const auto& [name, value] : v.items()) {
      AnimationClip clip;
      clip.name = name;
      // read returns true for a clip that merely lost an event to an unknown name, so such a clip
      // is kept. It does not set the clip's name, which is why that is done before.
      if (AnimationClip::read(value, "clip '" + name + "'", clip, issues_)) out_.clips.push_back(std::move(clip));
    }
  }

  void readParameters(const nlohmann::json& v) {
    if (!v.is_object()) return error("parameters", kindError("an object of parameter types by name", v));
    for (const auto& [name, value] : v.items()) {
      const std::string where = "parameter '" + name + "'";
      AnimatorParameter p;
      p.name = name;
      // A parameter is either a bare type, as "int", or an object such as {"type": "int",
      // "default": 3}. type and initial point into the document, so the checks below serve both
      // forms.
      const nlohmann::json* type = &value;
      const nlohmann::json* initial = nullptr;
      if (value.is_object()) {
        for (const auto& [key, unused] : value.items()) {
          // An error in a parameter ends the whole list, unlike in readStates, which goes on with
          // the next entry.
          if (key != "type" && key != "default") return error(where, "unknown key '" + key + "' (expected type, default)");
        }
        if (!value.contains("type")) return error(where, "needs \"type\"");
        type = &value["type"];
        if (value.contains("default")) initial = &value["default"];
      }
      if (!readParameterType(*type, p.type)) {
        return error(where, kindError("\"trigger\", \"bool\", \"int\" or \"float\"", *type));
      }
      if (initial && !readDefault(*initial, p)) return error(where, "default: " + kindError(parameterTypeName(p.type), *initial));
      out_.parameters.push_back(std::move(p));
    }
  }

  // p.type must be set before the call, as it picks the kind of value allowed. A trigger refuses a
  // default of whatever kind, which the caller reports as an error.
  static bool readDefault(const nlohmann::json& v, AnimatorParameter& p) {
    switch (p.type) {
      case ParameterType::Trigger: return false;
      case ParameterType::Bool:
        if (!v.is_boolean()) return false;
        p.defaultBool = v.get<bool>();
        return true;
      case ParameterType::Int:
        if (!isIntValue(v)) return false;
        p.defaultInt = v.get<int>();
        return true;
      case ParameterType::Float:
        if (!isFloatValue(v)) return false;
        p.defaultFloat = v.get<float>();
        return true;
    }
    return false;
  }

  void readStates(const nlohmann::json& v) {
    if (!v.is_array()) return error("states", kindError("a list of states", v));
    for (std::size_t i = 0; i < v.size(); ++i) {
      const nlohmann::json& s = v[i];
      std::string where = "state " + std::to_string(i);
      if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
        error(where, "needs a \"name\"");
        continue;
      }
      AnimatorState state;
      state.name = s["name"].get<std::string>();
      where = "state '" + state.name + "'";
      // States are a list, so the JSON itself does not keep names unique; a second one could not
      // be reached by name, because lookups give the first.
      if (indexByName(out_.states, state.name) >= 0) {
        error(where, "a second state of this name");
        continue;
      }
      bool loopGiven = false;
      bool ok = true;
      for (const auto& [key, value] : s.items()) {
        if (key == "name") continue;
        if (key == "clip" && value.is_string()) {
          // An unknown clip leaves state.clip at -1 and the state is still kept, so transitions
          // that name it are not lost.
          state.clip = out_.findClip(value.get<std::string>());
          if (state.clip < 0) problem(where, "no clip '" + value.get<std::string>() + "'; the state holds its pose");
        } else if (key == "speed" && isFloatValue(value)) {
          state.speed = value.get<float>();
        } else if (key == "loop" && value.is_boolean()) {
          state.loop = value.get<bool>();
          loopGiven = true;
        } else {
          error(where, key == "clip" || key == "speed" || key == "loop"
                           ? key + ": " + kindError(key == "clip" ? "a clip name" : key == "speed" ? "a number" : "true or false", value)
                           : "unknown key '" + key + "' (expected name, clip, speed, loop)");
          ok = false;
        }
      }
      // Waits until the keys have been gone through, as "loop" may be among them: a state with
      // "loop": false keeps false even when its clip loops, and one without takes the clip's
      // setting.
      if (!loopGiven && state.clip >= 0) state.loop = out_.clips[static_cast<std::size_t>(state.clip)].loop;
      if (ok) out_.states.push_back(std::move(state));
    }
  }

  void readEntry(const nlohmann::json& v) {
    if (!v.is_string()) return error("entry", kindError("a state name", v));
    const int index = out_.findState(v.get<std::string>());
    if (index < 0) return problem("entry", "no state '" + v.get<std::string>() + "'; the first state is the entry");
    out_.entryState = index;
  }

  // A state index, kAnyState for "*", or -2 when the name matches nothing (reported).
  int stateRef(const nlohmann::json& v, bool anyAllowed, const std::string& where, const char* key) {
    // -3 marks a value that is not text, an error that fails the file, while -2 costs just this
    // transition. kAnyState must stay different from both, since readTransitions tests for them.
    if (!v.is_string()) {
      error(where, std::string(key) + ": " + kindError("a state name", v));
      return -3;
    }
    const std::string& name = v.get_ref<const std::string&>();
    if (anyAllowed && name == "*") return kAnyState;
    const int index = out_.findState(name);
    if (index < 0) problem(where, std::string(key) + ": no state '" + name + "'; the transition is left out");
    return index < 0 ? -2 : index;
  }

  void readTransitions(const nlohmann::json& v) {
    if (!v.is_array()) return error("transitions", kindError("a list of transitions", v));
    for (std::size_t i = 0; i < v.size(); ++i) {
      const nlohmann::json& t = v[i];
      const std::string where = "transition " + std::to_string(i);
      if (!t.is_object() || !t.contains("from") || !t.contains("to")) {
        error(where, "needs \"from\" and \"to\"");
        continue;
      }
      AnimatorTransition tr;
      // Two flags for two outcomes: ok turns false on an error, dropped turns true when a name
      // matched nothing usable. Either one keeps the transition out, so a -2 or -3 stored in from
      // or to does not get into the file.
      bool ok = true;
      bool dropped = false;
      for (const auto& [key, value] : t.items()) {
        if (key == "from" || key == "to") {
          const int s = stateRef(value, key == "from", where, key.c_str());
          if (s == -3) ok = false;
          if (s == -2) dropped = true;
          (key == "from" ? tr.from : tr.to) = s;
        } else if (key == "exitTime" && isFloatValue(value) && value.get<float>() >= 0.0f) {
          tr.exitTime = value.get<float>();
        } else if (key == "duration" && isFloatValue(value) && value.get<float>() >= 0.0f) {
          tr.duration = value.get<float>();
        } else if (key == "conditions" && value.is_array()) {
          for (std::size_t c = 0; c < value.size(); ++c) {
            TransitionCondition condition;
            switch (readCondition(value[c], where + " condition " + std::to_string(c), condition)) {
              case Outcome::Ok: tr.conditions.push_back(condition); break;
              case Outcome::Error: ok = false; break;
              case Outcome::Missing: dropped = true; break;
            }
          }
        } else {
          error(where, key == "exitTime" || key == "duration" ? key + ": " + kindError("a number, at least 0", value)
                       : key == "conditions"                  ? "conditions: " + kindError("a list of conditions", value)
                                             : "unknown key '" + key + "' (expected from, to, conditions, exitTime, duration)");
          ok = false;
        }
      }
      if (ok && !dropped) out_.transitions.push_back(std::move(tr));
    }
  }

  enum class Outcome { Ok, Error, Missing };

  // The form is checked before the parameter is looked up, so a malformed condition is an Error
  // even if its name is unknown as well. Missing means a sound form whose parameter does not exist
  // or has another type.
  Outcome readCondition(const nlohmann::json& v, const std::string& where, TransitionCondition& out) {
    if (!v.is_object()) {
      error(where, kindError("a condition object", v));
      return Outcome::Error;
    }
    const NamedValue<ParameterType>* kind = nullptr;
    int kinds = 0;
    for (const NamedValue<ParameterType>& k : kParameterTypes) {
      if (v.contains(k.name)) {
        kind = &k;
        ++kinds;
      }
    }
    // kinds is tested first because kind is null when no type key was found. {"bool": "Open",
    // "int": "Coins"} gives 2 and is refused.
    if (kinds != 1 || !v[kind->name].is_string()) {
      error(where, "needs one of \"trigger\", \"bool\", \"int\" or \"float\" naming a parameter");
      return Outcome::Error;
    }
    const ParameterType type = kind->value;
    const std::string& name = v[kind->name].get_ref<const std::string&>();
    if (type == ParameterType::Trigger) {
      if (v.size() != 1) {
        error(where, "a trigger condition takes no test");
        return Outcome::Error;
      }
    } else if (!readTest(v, kind->name, type, where, out)) {
      return Outcome::Error;
    }
    out.parameter = out_.findParameter(name);
    if (out.parameter < 0) {
      problem(where, "no parameter '" + name + "'; the transition is left out");
      return Outcome::Missing;
    }
    const ParameterType declared = out_.parameters[static_cast<std::size_t>(out.parameter)].type;
    // The condition repeats the type, and it must match the declaration exactly: "int" on a float
    // parameter drops the transition.
    if (declared != type) {
      problem(where, "parameter '" + name + "' is a " + parameterTypeName(declared) + ", not a " + parameterTypeName(type) +
                         "; the transition is left out");
      return Outcome::Missing;
    }
    return Outcome::Ok;
  }

  bool readTest(const nlohmann::json& v, const char* kindKey, ParameterType type, const std::string& where,
                TransitionCondition& out) {
    // Two members are the parameter key and one test, so the loop below meets a single test:
    // {"int": "Coins", "greater": 3} stores intValue 3 and ConditionTest::Greater.
    if (v.size() != 2) {
      error(where, "needs exactly one test (equals, notEquals, greater or less)");
      return false;
    }
    for (const auto& [key, value] : v.items()) {
      if (key == kindKey) continue;
      const bool comparison = key == "greater" || key == "less";
      const bool equality = key == "equals" || key == "notEquals";
      bool valueOk = false;
      // Which tests fit depends on the type: bool takes equals, int takes the four, float takes
      // greater and less.
      if (type == ParameterType::Bool && key == "equals") {
        valueOk = value.is_boolean();
        if (valueOk) out.boolValue = value.get<bool>();
      } else if (type == ParameterType::Int && (comparison || equality)) {
        valueOk = isIntValue(value);
        if (valueOk) out.intValue = value.get<int>();
      } else if (type == ParameterType::Float && comparison) {
        valueOk = isFloatValue(value);
        if (valueOk) out.floatValue = value.get<float>();
      } else {
        error(where, "a " + std::string(parameterTypeName(type)) + " condition cannot test '" + key + "'");
        return false;
      }
      if (!valueOk) {
        error(where, key + ": " + kindError(parameterTypeName(type), value));
        return false;
      }
      // The branches above let through just four keys, so the last case can only be "less".
      out.test = key == "equals"      ? ConditionTest::Equals
                 : key == "notEquals" ? ConditionTest::NotEquals
                 : key == "greater"   ? ConditionTest::Greater
                                      : ConditionTest::Less;
    }
    return true;
  }

  AnimationFile& out_;
  AnimationIssues& issues_;
};

}  // namespace

int AnimationFile::findClip(std::string_view clip) const { return indexByName(clips, clip); }
int AnimationFile::findState(std::string_view state) const { return indexByName(states, state); }
int AnimationFile::findParameter(std::string_view parameter) const { return indexByName(parameters, parameter); }

AnimationFile::Parsed AnimationFile::parse(std::string_view text, const std::string& name, const std::string& file) {
  Parsed result;
  nlohmann::json doc;
  if (std::string error; !parseJsonText(text, doc, error)) {
    result.errors.push_back(error);
    return result;
  }
  auto data = std::make_shared<AnimationFile>();
  data->name = name;
  data->file = file;
  AnimationIssues issues;
  Reader(*data, issues).read(doc);
  // Problems found beside errors are not passed on, as the data that would carry them is dropped.
  if (!issues.errors.empty()) {
    result.errors = std::move(issues.errors);
    return result;
  }
  data->problems = std::move(issues.problems);
  result.data = std::move(data);
  return result;
}

}  // namespace zq
