// How a weapon delivers a shot: a ray cast, a launched physics projectile, or a thrown object
// released after a delay.
#pragma once

namespace zq::Strikeframe {

enum class AttackType { RayCast = 0, Physics = 1, Throw = 2 };

}  // namespace zq::Strikeframe
