/*
 * Converts physics materials to and from JSON. Reading checks each key and returns an error text,
 * empty on success; writing turns a default material into null, which reads back as the default.
 */
#include "engine/physics/PhysicsMaterial.h"

#include <cmath>
#include <utility>

namespace zq {
namespace {

// Shared by reading and writing, so both directions use the same spellings.
constexpr std::pair<const char*, MaterialCombine> kNames[] = {{"Average", MaterialCombine::Average},
                                                             {"Minimum", MaterialCombine::Minimum},
                                                             {"Multiply", MaterialCombine::Multiply},
                                                             {"Maximum", MaterialCombine::Maximum}};

const char* combineName(MaterialCombine c) {
  for (const auto& [name, value] : kNames) {
    if (value == c) return name;
  }
  // Reached only for a value outside the table, such as one cast from a stray integer.
  return "Average";
}

std::string readCombine(const nlohmann::json& v, MaterialCombine& out) {
  if (v.is_string()) {
    for (const auto& [name, value] : kNames) {
      // The match is exact, so "average" is refused.
      if (v.get<std::string>() == name) {
        out = value;
        return {};
      }
    }
  }
  return kindError("\"Average\", \"Minimum\", \"Multiply\" or \"Maximum\"", v);
}

}  // namespace

nlohmann::json FieldCodec<PhysicsMaterial>::write(const PhysicsMaterial& v) {
  if (v == PhysicsMaterial{}) return nullptr;
  return {{"name", v.name},
          {"friction", v.friction},
          {"bounciness", v.bounciness},
          {"frictionCombine", combineName(v.frictionCombine)},
          {"bounceCombine", combineName(v.bounceCombine)}};
}

std::string FieldCodec<PhysicsMaterial>::read(const nlohmann::json& v, PhysicsMaterial& out, FieldContext& ctx) {
  if (v.is_null()) {
    out = PhysicsMaterial{};
    return {};
  }
  if (!v.is_object()) return kindError("a physics material {\"name\", \"friction\", \"bounciness\"} or null", v);
  // Parsing fills a local copy, so an error leaves out untouched. Keys that are absent keep the
  // defaults: {"friction": 0.2} still gives bounciness 0 and Average for both combine modes.
  PhysicsMaterial m;
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    std::string err;
    if (key == "name") {
      err = FieldCodec<std::string>::read(it.value(), m.name, ctx);
    } else if (key == "friction") {
      err = FieldCodec<float>::read(it.value(), m.friction, ctx);
      // Written as a negated test so that NaN, which fails every comparison, is refused too.
      if (err.empty() && !(m.friction >= 0.0f)) err = "must not be negative";
    } else if (key == "bounciness") {
      err = FieldCodec<float>::read(it.value(), m.bounciness, ctx);
      if (err.empty() && !(m.bounciness >= 0.0f && m.bounciness <= 1.0f)) err = "must be from 0 to 1";
    } else if (key == "frictionCombine") {
      err = readCombine(it.value(), m.frictionCombine);
    } else if (key == "bounceCombine") {
      err = readCombine(it.value(), m.bounceCombine);
    } else {
      // A misspelt key fails the whole read instead of being dropped silently.
      return "unknown key '" + key +
             "' (a physics material has name, friction, bounciness, frictionCombine, "
             "bounceCombine)";
    }
    // Prefixes the key, giving for example "bounciness: must be from 0 to 1".
    if (!err.empty()) return key + ": " + err;
  }
  out = std::move(m);
  return {};
}

}  // namespace zq
