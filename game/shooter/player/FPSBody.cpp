/*
 * Makes the visible body follow the FPController above it. Each update passes the input, speed and
 * crouch state to the Animator and eases the local height; onAnimatorIK() then places the feet on
 * the animated pose.
 */
#include "game/shooter/player/FPSBody.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/shooter/input/UInput.h"
#include "game/shooter/player/Approach.h"
#include "game/shooter/player/FPController.h"

namespace zq::Strikeframe {

void FPSBody::start() {
  animator = object().getComponent<Animator>();
  controller = object().getComponentInParent<FPController>();
  if (!controller) Log::warning("FPSBody on '{}': no FPController above it; the body stands still", object().path());
  // Without a controller the foot placement still gets a layer, 0.
  inverseKinematics.Init(object(), controller ? controller->object().layer() : 0);
}

void FPSBody::onAnimatorIK(Animator& /*animator*/) { inverseKinematics.Place(object()); }

void FPSBody::update() {
  const FPController* fp = controller.get();
  if (!fp) return;
  Animator* anim = animator.get();
  const float v = UInput::GetAxis("Vertical");
  const float h = UInput::GetAxis("Horizontal");
  // While the player stands the parameters keep their last values, which the axes' fall to 0 left small.
  if (anim && std::min(1.0f, std::abs(v) + std::abs(h)) > 0.0f) {
    // Exact comparison works because the controller's speed is a plain copy of m_RunSpeed when
    // running.
    anim->setFloat("Speed", fp->speed() == fp->m_RunSpeed ? 2.0f : v);
    anim->setFloat("Direction", h);
  }
  const bool crouching = fp->m_FPCrouch.IsCrouch();
  if (anim) anim->setBool("IsCrouching", crouching);

  Transform& t = transform();
  glm::vec3 p = t.localPosition();
  const float target = crouching ? crouch_Y : default_Y;
  // At 60 frames per second a step is about 0.12 m, so sinking 0.5 m takes five frames and stops
  // exactly on the target.
  p.y = moveTowards(p.y, target, kHeightSpeed * world().time().deltaTime());
  t.setLocalPosition(p);
}

}  // namespace zq::Strikeframe
