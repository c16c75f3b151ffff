// A capsule: a cylinder with hemispherical ends along one local axis. Scene fields: "radius"
// (m, > 0), "height" (m, end to end including both caps, >= 0; below 2 x radius it is a
// sphere), "direction" (0 = X, 1 = Y, 2 = Z), plus the common collider fields.
#pragma once

#include "engine/physics/Collider.h"

namespace zq {

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() : Collider(ColliderShape::Capsule) {}

  float radius() const { return radius_; }
  void setRadius(float radius);
  /// End-to-end length including the caps (m).
  float height() const { return height_; }
  void setHeight(float height);
  /// Local axis of the capsule: 0 = X, 1 = Y, 2 = Z.
  int direction() const { return direction_; }
  void setDirection(int axis);

  static void describe(Describer<CapsuleCollider>& d);

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace zq
