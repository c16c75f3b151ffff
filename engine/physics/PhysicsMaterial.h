// Surface properties of a collider. The name is what footstep and hit-effect tables look up; a
// collider whose material has no name counts as having no shared material.
//
// Scene data: {"name": "Ice", "friction": 0.05, "bounciness": 0.0,
//              "frictionCombine": "Minimum", "bounceCombine": "Average"}; null for none.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/FieldCodec.h"

namespace zq {

/// How the values of two touching materials combine. When the two differ, the later one in
/// this list wins (Maximum over Multiply over Minimum over Average).
enum class MaterialCombine : std::uint8_t { Average, Minimum, Multiply, Maximum };

struct PhysicsMaterial {
  std::string name;         // empty: no shared material
  float friction = 0.6f;    // Coulomb friction coefficient, >= 0
  float bounciness = 0.0f;  // restitution, 0 (no bounce) to 1 (elastic)
  MaterialCombine frictionCombine = MaterialCombine::Average;
  MaterialCombine bounceCombine = MaterialCombine::Average;

  bool operator==(const PhysicsMaterial&) const = default;
};

template <>
struct FieldCodec<PhysicsMaterial> {
  static const char* typeName() { return "physicsMaterial"; }
  static std::string read(const nlohmann::json& v, PhysicsMaterial& out, FieldContext& ctx);
  static nlohmann::json write(const PhysicsMaterial& v);
};

}  // namespace zq
