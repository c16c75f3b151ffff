// The weapon's scatter and recoil, embedded in its attack system. Before each shot the muzzle
// is turned by the spread table's entry for the weapon's animation state (the last matching
// entry wins; with none the muzzle keeps its rotation). After each shot the camera kicks: it
// turns a little up and sideways, and unless lockCamera is set the look's own target climbs
// with it, so sustained fire walks the aim up and it stays there.
#pragma once

#include <string>
#include <vector>

#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "game/shooter/weapons/BulletSpreadParam.h"

namespace zq {
class Random;
class SceneObject;
class Transform;
}  // namespace zq

namespace zq::Strikeframe {

class IWeaponState;
struct NGMouseLook;

struct SpreadSystem {
  float amplitudeX = 0.0f;     // camera kick: taken off the x of the camera's rotation quaternion
  float amplitudeZmin = 0.0f;  // camera kick: the z sway's range below and above the current z
  float amplitudeZmax = 0.0f;
  float force = 0.0f;  // share per second of the way to the kicked rotation
  float speed = 0.0f;  // climb of the look's target per second of fire (quaternion x)
  bool lockCamera = false;
  std::vector<BulletSpreadParam> bulletSpreadParams;

  // Filled at start-up from the player controller.
  Ref<SceneObject> fpsCamera;
  NGMouseLook* mouseLook = nullptr;

  SpreadSystem() = default;
  SpreadSystem(const SpreadSystem&) = default;
  SpreadSystem& operator=(const SpreadSystem&) = default;
  virtual ~SpreadSystem() = default;

  void Initialize(SceneObject* camera, NGMouseLook* look);
  /// The kick after a shot, over one frame of `deltaTime` seconds.
  virtual void CameraSpreadProcessing(float deltaTime, Random& random);
  /// Turns the muzzle for the animation state; `weaponAnimation` may be null (no state).
  virtual void BulletSpreadProcessing(Transform& attackPoint, const IWeaponState* weaponAnimation, Random& random);

  static void describeRecord(RecordDescriber<SpreadSystem>& d) {
    d.field("amplitudeX", &SpreadSystem::amplitudeX)
        .field("amplitudeZmin", &SpreadSystem::amplitudeZmin)
        .field("amplitudeZmax", &SpreadSystem::amplitudeZmax)
        .field("force", &SpreadSystem::force)
        .field("speed", &SpreadSystem::speed)
        .field("lockCamera", &SpreadSystem::lockCamera)
        .field("bulletSpreadParams", &SpreadSystem::bulletSpreadParams);
  }
};

}  // namespace zq::Strikeframe
