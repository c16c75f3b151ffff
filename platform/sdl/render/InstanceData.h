// What one drawn copy of a mesh carries to the GPU, and a run of copies drawn in one call.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace zq {

struct InstanceData {
  glm::mat4 model;  // mesh to world
  glm::vec4 color;  // material colour x renderer colour
};

/// Consecutive instances in the frame's instance buffer that share a mesh and a material.
struct DrawBatch {
  int mesh = 0;
  int material = 0;
  std::uint32_t first = 0;  // index of the first instance in the frame's instance buffer
  std::uint32_t count = 0;
};

}  // namespace zq
