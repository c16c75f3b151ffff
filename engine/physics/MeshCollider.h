// A triangle mesh for static geometry (tracks, terrain). Static or on a kinematic body only: a
// simulated body cannot use one. Scene fields: "vertices" (list of [x, y, z], local m),
// "indices" (list of vertex indices, three per triangle), plus the common collider fields.
#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/physics/Collider.h"

namespace zq {

class MeshCollider : public Collider {
 public:
  MeshCollider() : Collider(ColliderShape::Mesh) {}

  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  /// Replaces the mesh (local m; three indices per triangle).
  void setMesh(std::vector<glm::vec3> vertices, std::vector<int> indices);

  static void describe(Describer<MeshCollider>& d);

 private:
  std::vector<glm::vec3> vertices_;
  std::vector<int> indices_;
};

}  // namespace zq
