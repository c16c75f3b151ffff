/*
 * Lets the player pick up, carry and throw a marked rigid body. Init supplies the camera, then
 * Grabbing does one frame's work: Action_2 picks up or drops, Fire throws, and otherwise the body
 * is drawn towards a point in front of the camera.
 */
#include "game/shooter/inventory/FPGrab.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/shooter/input/UInput.h"
#include "game/shooter/inventory/PlayerInventory.h"
#include "game/shooter/utility/Marking.h"

namespace zq::Strikeframe {

void FPGrab::Init(SceneObject* cameraObject, PlayerInventory* inventory) {
  camera = cameraObject;
  playerInventory = inventory;
  grabObject.reset();
  isGrab = false;
}

void FPGrab::Grabbing() {
  SceneObject* cam = camera.get();
  if (!cam) return;
  // A carried object destroyed meanwhile is simply no longer carried.
  if (isGrab && !grabObject) isGrab = false;

  if (UInput::GetButtonDown("Action_2")) {
    if (isGrab) {
      Release();
    } else {
      TryGrab(*cam);
    }
  }
  if (!isGrab) return;

  // Not null here: isGrab was either checked against the reference above or just set by TryGrab.
  // The pointer is taken now because Release clears the reference.
  RigidBody* body = grabObject.get();
  const Transform& view = cam->transform();
  if (UInput::GetButtonDown("Fire")) {
    // Must come before the impulse, since a kinematic body does not respond to forces.
    Release();
    body->addForce(view.forward() * throwForce, ForceMode::Impulse);
    return;
  }
  // Repeated on each carrying frame, so a weapon drawn meanwhile is put away again.
  if (PlayerInventory* inventory = playerInventory.get()) inventory->DeactivateActiveWeapon();
  const float dt = cam->world()->time().deltaTime();
  Transform& carried = body->transform();
  const glm::vec3 target = view.position() + view.forward() * rangeObject;
  const glm::vec3 from = carried.position();
  // Covers a share of the remaining distance: 14% at a 0.02 s frame. The limit of 1 stops frames
  // longer than 1/7 s from overshooting.
  carried.setPosition(from + (target - from) * std::min(1.0f, 7.0f * dt));
}

void FPGrab::TryGrab(SceneObject& cam) {
  PhysicsWorld* physics = cam.world()->service<PhysicsWorld>();
  if (!physics) return;
  const Transform& view = cam.transform();
  if (!physics->raycast(view.position(), view.forward(), raycastHit, range)) return;
  SceneObject* hit = raycastHit.object();
  const auto* mark = hit ? hit->getComponent<Utility::Marking>() : nullptr;
  if (!mark || !mark->CompareMark(Utility::MarkItem::Grab)) return;
  RigidBody* body = raycastHit.rigidbody.get();
  if (!body) {
    Log::warning("FPGrab: '{}' is marked Grab but has no rigid body; it cannot be carried", hit->path());
    return;
  }
  // Without gravity the body does not sink between the position steps.
  body->setUseGravity(false);
  body->setKinematic(useIsKinematic);
  grabObject = body;
  isGrab = true;
}

void FPGrab::Release() {
  // The body may already be destroyed; the carrying state is cleared either way.
  if (RigidBody* body = grabObject.get()) {
    body->setUseGravity(true);
    body->setKinematic(false);
  }
  grabObject.reset();
  isGrab = false;
}

}  // namespace zq::Strikeframe
