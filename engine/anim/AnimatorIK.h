// The animator's inverse-kinematics pass: after an animator has evaluated its state and posed
// its object for the frame, it calls every enabled component on its own object that takes this
// hook, so a body model can correct the animated pose (feet on uneven ground, a hand on a grip)
// before the camera's late update sees it.
//
//   class FPSBody : public Component, public AnimatorIK {
//     void onAnimatorIK(Animator& animator) override { leftLeg.solve(groundUnderLeftFoot, kneeAhead); }
//   };
#pragma once

namespace zq {

class Animator;

class AnimatorIK {
 public:
  /// Called once per frame the animator runs, after it has posed its object.
  virtual void onAnimatorIK(Animator& animator) = 0;

 protected:
  ~AnimatorIK() = default;
};

}  // namespace zq
