/*
 * Applies recoil to the camera and scatter to the muzzle. The two halves share no state; the
 * attack system calls the scatter before a shot and the recoil after it.
 */
#include "game/shooter/weapons/SpreadSystem.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Random.h"
#include "game/shooter/player/NGMouseLook.h"
#include "game/shooter/weapons/IWeaponState.h"

namespace zq::Strikeframe {

void SpreadSystem::Initialize(SceneObject* camera, NGMouseLook* look) {
  // Either argument may be null, and its part of the kick is then skipped. The look is kept as a
  // plain pointer, so it must outlive its use here.
  fpsCamera = camera;
  mouseLook = look;
}

void SpreadSystem::CameraSpreadProcessing(float deltaTime, Random& random) {
  if (SceneObject* camera = fpsCamera.get()) {
    Transform& t = camera->transform();
    const glm::quat q = t.localRotation();
    // The kick works on the quaternion's components as they are: x down by amplitudeX, z
    // somewhere in its sway range.
    const float z = random.range(q.z - amplitudeZmin, q.z + amplitudeZmax);
    // Changing single components breaks the unit length, so the result is normalised before the
    // slerp.
    const glm::quat target = glm::normalize(glm::quat(q.w, q.x - amplitudeX, q.y, z));
    // With force 10 and a frame of 0.02 s the camera goes 20% of the way; the clamp stops a long
    // frame from overshooting.
    t.setLocalRotation(glm::slerp(q, target, std::clamp(force * deltaTime, 0.0f, 1.0f)));
  }
  if (!lockCamera && mouseLook) mouseLook->m_CameraTargetRot.x -= speed * deltaTime;
}

void SpreadSystem::BulletSpreadProcessing(Transform& attackPoint, const IWeaponState* weaponAnimation,
                                          Random& random) {
  if (!weaponAnimation) return;
  const std::string& state = weaponAnimation->ActiveState();
  for (const BulletSpreadParam& p : bulletSpreadParams) {
    if (p.state != state) continue;
    const float x = random.range(p.minX, p.maxX);
    const float y = random.range(p.minY, p.maxY);
    // This replaces the muzzle's rotation rather than adding to it, so scatter does not build up
    // from shot to shot.
    attackPoint.setLocalRotation(quatFromEuler(glm::vec3(x, y, 0.0f)));
  }
}

}  // namespace zq::Strikeframe
