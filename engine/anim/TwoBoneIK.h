// A two-bone chain of scene objects (hip, knee, foot; shoulder, elbow, hand) solved so that its
// end reaches a target: the two upper joints turn, the bone lengths stay as they are, and the
// middle joint bends towards a pole point. The bones are plain child objects, so the result is
// their transforms, headless or not.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Ref.h"

namespace zq {

class SceneObject;

struct TwoBoneChain {
  Ref<SceneObject> upper;   // hip: turns the whole chain
  Ref<SceneObject> middle;  // knee: a descendant of upper
  Ref<SceneObject> end;     // foot: a descendant of middle; placed, not turned

  /// The chain under `root` by paths from it ("Hips/LeftUpLeg"); a name that matches nothing
  /// leaves that bone empty and the chain invalid.
  static TwoBoneChain find(SceneObject& root, std::string_view upper, std::string_view middle, std::string_view end);
  bool valid() const;

  /// Turns upper and middle so the end lies on `target`, or as near as the bones reach (the leg
  /// straight towards it), the middle joint bending towards `pole`. With `weight` below 1 the
  /// joints turn only that share of the way from their pose now. False (nothing moves) when the
  /// chain is invalid or a bone has no length.
  bool solve(const glm::vec3& target, const glm::vec3& pole, float weight = 1.0f) const;
};

}  // namespace zq
