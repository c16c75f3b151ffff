// The player's grab: Action_2 picks up the physics object under the crosshair (one marked
// Grab, within `range`), carries it `rangeObject` in front of the camera with the held weapon
// put away, and lets it go on the next Action_2; Fire throws it along the view with
// `throwForce`. A carried body floats without gravity, kinematic when `useIsKinematic`.
#pragma once

#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace zq {
class RigidBody;
class SceneObject;
}  // namespace zq

namespace zq::Strikeframe {

class PlayerInventory;

struct FPGrab {
  float range = 0.0f;        // reach of the grab ray (m)
  float rangeObject = 0.0f;  // carrying distance in front of the camera (m)
  float throwForce = 0.0f;   // impulse of a throw (N s)
  bool useIsKinematic = false;

  Ref<SceneObject> camera;
  Ref<PlayerInventory> playerInventory;
  Ref<RigidBody> grabObject;  // what is carried
  RaycastHit raycastHit;      // the last grab ray's hit
  bool isGrab = false;

  void Init(SceneObject* camera, PlayerInventory* inventory);
  /// Every frame: grab, release, throw and carry.
  void Grabbing();

  static void describeRecord(RecordDescriber<FPGrab>& d) {
    d.field("range", &FPGrab::range)
        .field("rangeObject", &FPGrab::rangeObject)
        .field("throwForce", &FPGrab::throwForce)
        .field("useIsKinematic", &FPGrab::useIsKinematic);
  }

 private:
  void TryGrab(SceneObject& camera);
  /// Gives the carried body back to the physics world and forgets it.
  void Release();
};

}  // namespace zq::Strikeframe
