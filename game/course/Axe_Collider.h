// Sits on a swinging axe. When the axe hits an object tagged "Spear" (a brick of a wall; the
// ball treats bricks as spear traps too) the brick's body starts being simulated, so it falls
// and tumbles, and its Destroy_Bricks is enabled, which removes it a second later.
//
// Contacts come only from a simulated body, and the bricks are kinematic until hit, so the
// axe carries a simulated body without gravity that its animation poses every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Axe_Collider : public Component {
 public:
  void onCollisionEnter(const Collision& collision) override;
};

}  // namespace zq
