// Triangle meshes as the renderer uploads them: built-in shapes and loaded models end up here.
// Positions are in the engine's axes (+X right, +Y up, +Z forward); a triangle's corners run
// so that the cross product (b - a) x (c - a) points out of the surface.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace zq {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle

  std::size_t triangleCount() const { return indices.size() / 3; }
};

/// A sphere around the mesh (centre and radius in mesh space), for culling.
struct MeshBounds {
  glm::vec3 centre{0.0f};
  float radius = 0.0f;
};
MeshBounds boundsOf(const MeshData& mesh);

}  // namespace zq
