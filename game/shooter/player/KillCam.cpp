/*
 * Takes the view from the first-person camera to a point behind and above the body, and gives it
 * back on Reset. The first Play fixes the orbit direction, swaps the active cameras and releases
 * the model's rigid bodies; later calls just work out the reach again and move the camera on. The
 * playing flag guards both ends, so Play can run every frame and Reset does nothing unless a death
 * view is on.
 */
#include "game/shooter/player/KillCam.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"
#include "game/shooter/player/Approach.h"

namespace zq::Strikeframe {

void KillCam::Init(SceneObject* camera, CharacterController* controller) {
  playerCamera = camera;
  characterController = controller;
  playing = false;
  if (SceneObject* cam = killCamera.get()) cam->setActive(false);
}

glm::vec3 KillCam::target() const {
  if (const SceneObject* o = lookAt.get()) return o->transform().position();
  if (const SceneObject* o = playerModel.get()) return o->transform().position();
  if (const CharacterController* cc = characterController.get()) return cc->transform().position();
  return glm::vec3(0.0f);
}

void KillCam::Play(float dt) {
  SceneObject* cam = killCamera.get();
  if (!cam) return;
  Transform& t = cam->transform();
  const glm::vec3 focus = target();
  if (!playing) {
    playing = true;
    // Start from the first-person view and back away behind and above the body.
    glm::vec3 behind(0.0f, 0.0f, -1.0f);
    if (const SceneObject* view = playerCamera.get()) {
      t.setPosition(view->transform().position());
      t.setRotation(view->transform().rotation());
      behind = -view->transform().forward();
    }
    // Flattened so the pitch at death does not tilt the orbit. A view straight up or down leaves
    // almost no length to normalize, hence the fixed fallback direction.
    behind.y = 0.0f;
    if (glm::length(behind) < 1e-4f) behind = glm::vec3(0.0f, 0.0f, -1.0f);
    // Two unit vectors at right angles add up to a direction 45 degrees up: behind (0, 0, -1)
    // gives about (0, 0.71, -0.71), so a reach of 3 stands 2.1 m up and 2.1 m back.
    orbit = glm::normalize(glm::normalize(behind) + glm::vec3(0.0f, 1.0f, 0.0f));
    DisableInterferingComponents();
    SetKinematic(false);
  }

  // Stand minDistance back along the orbit, nearer where a collider is in the way.
  float reach = minDistance;
  const CharacterController* cc = characterController.get();
  PhysicsWorld* physics = cam->world() ? cam->world()->service<PhysicsWorld>() : nullptr;
  if (physics && reach > 0.0f) {
    const int layer = cc ? cc->object().layer() : 0;
    // The player's own layer is left out so its colliders do not shorten the reach; layer 0 masks
    // nothing out.
    const LayerMask mask = layer == 0 ? kAllLayers : kAllLayers & ~layerBit(layer);
    RaycastHit hit;
    if (physics->sphereCast(focus, radius, orbit, hit, reach, mask, TriggerQuery::Ignore)) {
      reach = std::max(hit.distance, 0.0f);
    }
  }
  // The step is limited by kMoveSpeed * dt, about 0.083 m at 60 frames per second, so a sudden
  // change of reach does not make the camera jump.
  t.setPosition(moveTowards(t.position(), focus + orbit * reach, kMoveSpeed * dt));

  const glm::vec3 look = focus - t.position();
  glm::quat facing;
  // With the camera on the focus there is no direction to normalize, and the old rotation stays.
  if (glm::length(look) > 1e-4f && lookRotation(glm::normalize(look), facing)) {
    t.setRotation(glm::slerp(t.rotation(), facing, std::clamp(kTurnRate * dt, 0.0f, 1.0f)));
  }
}

void KillCam::Reset() {
  if (!playing) return;
  playing = false;
  EnableRequiredComponents();
  SetKinematic(true);
}

void KillCam::SetKinematic(bool kinematic) {
  const SceneObject* model = playerModel.get();
  if (!model) return;
  // Gathered anew on each call, so no body pointer from an earlier call is used.
  bodies.clear();
  model->getComponentsInChildren(bodies, true);
  for (RigidBody* body : bodies) body->setKinematic(kinematic);
}

void KillCam::DisableInterferingComponents() {
  if (SceneObject* view = playerCamera.get()) view->setActive(false);
  if (SceneObject* cam = killCamera.get()) cam->setActive(true);
}

void KillCam::EnableRequiredComponents() {
  if (SceneObject* cam = killCamera.get()) cam->setActive(false);
  if (SceneObject* view = playerCamera.get()) view->setActive(true);
}

}  // namespace zq::Strikeframe
