/*
 * Keeps a box's edge lengths, calling refresh() after a change and describing them as a scene
 * field.
 */
#include "engine/physics/BoxCollider.h"

namespace zq {

void BoxCollider::setSize(const glm::vec3& size) {
  size_ = size;
  refresh();
}

void BoxCollider::describe(Describer<BoxCollider>& d) {
  describeCommon(d);
  d.field("size", &BoxCollider::size_);
}

}  // namespace zq
