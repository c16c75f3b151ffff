// The built-in shapes a MeshRenderer can name instead of a model file. Sizes match the
// colliders' defaults: a 1 m cube, a sphere of 1 m diameter, a 2 m tall cylinder and capsule
// of 0.5 m radius, a 1 m square plane facing up and a 1 m tall cone of 0.5 m base radius;
// each centred on its object.
#pragma once

#include <optional>
#include <string_view>

#include "platform/sdl/render/MeshData.h"

namespace zq {

/// The shape by name ("cube", "sphere", "cylinder", "capsule", "plane", "cone"), or nothing.
std::optional<MeshData> builtinMesh(std::string_view name);

}  // namespace zq
