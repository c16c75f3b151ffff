// The death view: while the player is dead a camera of its own stands back from the body,
// clear of walls and floors, and turns towards it; on revival the first-person camera comes
// back. The death camera's object stays inactive while the player lives.
//
// Scene fields: "killCamera" (an object with a Camera), "radius" (m of clearance the camera
// keeps from colliders), "minDistance" (m it stands back from lookAt), "playerModel" (the
// visible body; its rigid bodies, a ragdoll's bones, go limp at death) and "lookAt" (what the
// camera frames).
#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"

namespace zq {
class CharacterController;
class RigidBody;
class SceneObject;
}  // namespace zq

namespace zq::Strikeframe {

struct KillCam {
  /// How fast the death camera moves (m / s) and turns (fraction per second).
  static constexpr float kMoveSpeed = 5.0f;
  static constexpr float kTurnRate = 2.0f;

  Ref<SceneObject> killCamera;
  float radius = 0.3f;
  float minDistance = 3.0f;
  Ref<SceneObject> playerModel;
  Ref<SceneObject> lookAt;
  Ref<CharacterController> characterController;
  Ref<SceneObject> playerCamera;

  void Init(SceneObject* camera, CharacterController* controller);
  /// Every frame while the player is dead; the first call switches to the death view.
  void Play(float dt);
  /// Back to the first-person view.
  void Reset();
  /// Makes the body model's rigid bodies kinematic (alive) or simulated (dead).
  void SetKinematic(bool kinematic);
  /// Hands the view to the death camera: the first-person camera (and what it holds) goes.
  void DisableInterferingComponents();
  /// Gives the view back to the first-person camera.
  void EnableRequiredComponents();
  bool Playing() const { return playing; }

  static void describeRecord(RecordDescriber<KillCam>& d) {
    d.field("killCamera", &KillCam::killCamera)
        .field("radius", &KillCam::radius)
        .field("minDistance", &KillCam::minDistance)
        .field("playerModel", &KillCam::playerModel)
        .field("lookAt", &KillCam::lookAt);
  }

 private:
  /// Where the camera frames: lookAt, else the body, else the player.
  glm::vec3 target() const;
  bool playing = false;
  glm::vec3 orbit{0.0f, 1.0f, 0.0f};  // unit direction from the body to the camera
  std::vector<RigidBody*> bodies;     // scratch for SetKinematic
};

}  // namespace zq::Strikeframe
