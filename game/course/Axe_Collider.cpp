/*
 * When something tagged Spear hits, frees the struck body from its kinematic state and enables the
 * Destroy_Bricks beside it.
 */
#include "game/course/Axe_Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "game/course/Destroy_Bricks.h"

namespace zq {

void Axe_Collider::onCollisionEnter(const Collision& collision) {
  if (!collision.compareTag("Spear")) return;
  Log::info("Brick");
  RigidBody* body = collision.otherBody.get();
  if (body) body->setKinematic(false);
  // The body's owner can differ from the object reported by the collision, so it is preferred when
  // there is a body.
  SceneObject* brick = body ? &body->object() : collision.object();
  if (!brick) return;
  if (Destroy_Bricks* fall = brick->getComponent<Destroy_Bricks>()) fall->setEnabled(true);
}

}  // namespace zq
