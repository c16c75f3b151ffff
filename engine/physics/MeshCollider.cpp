/*
 * Takes over the caller's mesh arrays, replacing both before the single refresh so a rebuild does
 * not pair new vertices with old indices.
 */
#include "engine/physics/MeshCollider.h"

namespace zq {

void MeshCollider::setMesh(std::vector<glm::vec3> vertices, std::vector<int> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  refresh();
}

void MeshCollider::describe(Describer<MeshCollider>& d) {
  describeCommon(d);
  d.field("vertices", &MeshCollider::vertices_).field("indices", &MeshCollider::indices_);
}

}  // namespace zq
