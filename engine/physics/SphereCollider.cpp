/*
 * Stores the sphere's radius, refreshing the collider after a change, and describes its fields.
 */
#include "engine/physics/SphereCollider.h"

namespace zq {

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  refresh();
}

void SphereCollider::describe(Describer<SphereCollider>& d) {
  describeCommon(d);
  d.field("radius", &SphereCollider::radius_);
}

}  // namespace zq
