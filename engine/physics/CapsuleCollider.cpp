/*
 * Keeps a capsule's radius, height and axis number; each setter calls refresh() after storing its
 * value, and describe() adds the three to the common collider fields.
 */
#include "engine/physics/CapsuleCollider.h"

namespace zq {

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  refresh();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  refresh();
}

void CapsuleCollider::setDirection(int axis) {
  direction_ = axis;
  refresh();
}

void CapsuleCollider::describe(Describer<CapsuleCollider>& d) {
  describeCommon(d);
  d.field("radius", &CapsuleCollider::radius_)
      .field("height", &CapsuleCollider::height_)
      .field("direction", &CapsuleCollider::direction_);
}

}  // namespace zq
