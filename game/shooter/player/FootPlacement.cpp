/*
 * Solves both legs after the animation has posed them, one downward ray per foot. Each leg
 * remembers its animated and its solved foot position in the body's axes, so the next call can
 * tell a fresh pose from its own leftover result. Init has to find both bone chains first: while
 * either is invalid, Place moves neither foot.
 */
#include "game/shooter/player/FootPlacement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace zq::Strikeframe {

void FootPlacement::Init(SceneObject& body, int playerLayer) {
  ignoreLayer = playerLayer;
  left = Leg{TwoBoneChain::find(body, leftUpperLeg, leftLowerLeg, leftFoot)};
  right = Leg{TwoBoneChain::find(body, rightUpperLeg, rightLowerLeg, rightFoot)};
  if (!Ready()) Log::warning("FPSBody on '{}': a leg's bones are missing; its feet are not placed", body.path());
}

void FootPlacement::Place(SceneObject& body) {
  if (!Ready()) return;
  PlaceFoot(left, body);
  PlaceFoot(right, body);
}

void FootPlacement::PlaceFoot(Leg& leg, SceneObject& body) {
  World* world = body.world();
  PhysicsWorld* physics = world ? world->service<PhysicsWorld>() : nullptr;
  if (!physics) return;
  const Transform& model = body.transform();
  glm::vec3 local = model.inverseTransformPoint(leg.chain.end->transform().position());
  // A pose that left this leg alone since the last solve: place from that pose, not from the
  // solve's result, or the feet would climb a little further every frame.
  if (leg.solved && glm::length(local - leg.solvedFoot) < 1e-4f) local = leg.animatedFoot;
  leg.animatedFoot = local;
  const glm::vec3 foot = model.transformPoint(local);
  const float base = model.position().y;  // the soles of feet standing still
  // The ray starts maxStep above the body's origin and runs twice that far: with maxStep 0.5 and
  // base 2 it covers heights 2.5 down to 1.5.
  const glm::vec3 from(foot.x, base + maxStep, foot.z);
  const LayerMask mask = ignoreLayer == 0 ? kAllLayers : kAllLayers & ~layerBit(ignoreLayer);
  RaycastHit hit;
  // Cleared before the ray, so a miss or a failed solve leaves no stale solvedFoot to compare with
  // next time.
  leg.solved = false;
  if (!physics->raycast(from, glm::vec3(0.0f, -1.0f, 0.0f), hit, 2.0f * maxStep, mask, TriggerQuery::Ignore)) return;
  // Adds just the ground's offset from the base: foot 2.1, base 2 and ground 2.2 give 2.3, keeping
  // the animated lift of 0.1.
  const glm::vec3 target = foot + glm::vec3(0.0f, hit.point.y - base, 0.0f);
  const glm::vec3 knee = leg.chain.middle->transform().position();
  if (!leg.chain.solve(target, knee + model.forward(), weight)) return;
  leg.solvedFoot = model.inverseTransformPoint(leg.chain.end->transform().position());
  leg.solved = true;
}

}  // namespace zq::Strikeframe
