// A moving platform (its motion comes from the scene: an animator, a mover). Every physics
// step in which the ball touches it, the ball becomes its child and rides along; when the
// contact ends the ball is let go (no parent). The ball's respawn lets go of it too.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class PlayformMove : public Component {
 public:
  void onCollisionEnter(const Collision& collision) override { carry(collision); }
  void onCollisionStay(const Collision& collision) override { carry(collision); }
  void onCollisionExit(const Collision& collision) override;

 private:
  void carry(const Collision& collision);
};

}  // namespace zq
