// The player's visible body: a model under the player whose animation state machine follows
// the movement ("Speed": 2 running, else the forward input; "Direction": the sideways input;
// "IsCrouching"), which sinks to crouch_Y while crouching and stands at default_Y otherwise, and
// whose feet are put on the ground after each animated pose (FootPlacement.h).
//
// Scene fields: "default_Y", "crouch_Y" (the model's local height standing and crouching, m;
// its origin is at the soles), "inverseKinematics" (the foot placement). The Animator sits on
// the same object; the FPController on the player above it.
#pragma once

#include "engine/anim/AnimatorIK.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/shooter/player/FootPlacement.h"

namespace zq {
class Animator;
}  // namespace zq

namespace zq::Strikeframe {

class FPController;

class FPSBody : public Component, public AnimatorIK {
 public:
  /// How fast the model rises or sinks to its height (m / s).
  static constexpr float kHeightSpeed = 7.0f;

  float default_Y = 0.0f;
  float crouch_Y = 0.0f;
  FootPlacement inverseKinematics;

  void start() override;
  void update() override;
  void onAnimatorIK(Animator& animator) override;

  static void describe(Describer<FPSBody>& d) {
    d.field("default_Y", &FPSBody::default_Y)
        .field("crouch_Y", &FPSBody::crouch_Y)
        .field("inverseKinematics", &FPSBody::inverseKinematics);
  }

 private:
  Ref<FPController> controller;
  Ref<Animator> animator;
};

}  // namespace zq::Strikeframe
