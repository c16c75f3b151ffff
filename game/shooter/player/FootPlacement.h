// Feet that meet the ground: after the body's animation has posed its legs, a ray down under
// each foot finds the ground, and the leg is solved (hip and knee turned, the knee forward) so
// the foot keeps its animated height above that ground instead of above the model's origin, the
// sole of a foot standing still. A foot with no ground within maxStep below or above keeps its pose.
//
// Scene fields (FPSBody's "inverseKinematics"): the bone paths from the body ("leftUpperLeg",
// "leftLowerLeg", "leftFoot", and the right's), "maxStep" (m), "weight" (0 to 1).
#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/anim/TwoBoneIK.h"
#include "engine/core/RecordCodec.h"

namespace zq {
class SceneObject;
}  // namespace zq

namespace zq::Strikeframe {

struct FootPlacement {
  std::string leftUpperLeg = "Hips/LeftUpLeg";
  std::string leftLowerLeg = "Hips/LeftUpLeg/LeftLeg";
  std::string leftFoot = "Hips/LeftUpLeg/LeftLeg/LeftFoot";
  std::string rightUpperLeg = "Hips/RightUpLeg";
  std::string rightLowerLeg = "Hips/RightUpLeg/RightLeg";
  std::string rightFoot = "Hips/RightUpLeg/RightLeg/RightFoot";
  float maxStep = 0.5f;
  float weight = 1.0f;

  /// A leg and what was last done to it, in the body's own axes.
  struct Leg {
    TwoBoneChain chain;
    glm::vec3 animatedFoot{0.0f};  // where the pose had the foot before the last solve
    glm::vec3 solvedFoot{0.0f};    // where the last solve put it
    bool solved = false;
  };
  Leg left, right;

  /// Finds the legs under `body`; the player's own layer (`ignoreLayer`, 0 for none) is left
  /// out of the ground rays.
  void Init(SceneObject& body, int ignoreLayer);
  /// Puts both feet on the ground under them.
  void Place(SceneObject& body);
  bool Ready() const { return left.chain.valid() && right.chain.valid(); }

  static void describeRecord(RecordDescriber<FootPlacement>& d) {
    d.field("leftUpperLeg", &FootPlacement::leftUpperLeg)
        .field("leftLowerLeg", &FootPlacement::leftLowerLeg)
        .field("leftFoot", &FootPlacement::leftFoot)
        .field("rightUpperLeg", &FootPlacement::rightUpperLeg)
        .field("rightLowerLeg", &FootPlacement::rightLowerLeg)
        .field("rightFoot", &FootPlacement::rightFoot)
        .field("maxStep", &FootPlacement::maxStep)
        .field("weight", &FootPlacement::weight);
  }

 private:
  void PlaceFoot(Leg& leg, SceneObject& body);
  int ignoreLayer = 0;
};

}  // namespace zq::Strikeframe
