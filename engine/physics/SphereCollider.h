// A sphere. Scene fields: "radius" (m, > 0), plus the common collider fields.
#pragma once

#include "engine/physics/Collider.h"

namespace zq {

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(ColliderShape::Sphere) {}

  /// Radius (m), scaled by the largest axis of the object's scale.
  float radius() const { return radius_; }
  void setRadius(float radius);

  static void describe(Describer<SphereCollider>& d);

 private:
  float radius_ = 0.5f;
};

}  // namespace zq
