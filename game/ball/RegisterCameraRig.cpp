/*
 * Adds the camera pivots, followers and related components to the same global registry that
 * registerBallComponents fills, so a name should appear in only one of the two lists.
 */
#include "game/ball/RegisterCameraRig.h"

#include "engine/core/TypeRegistry.h"
#include "game/ball/AutoRotateValuePutter.h"
#include "game/ball/BallFollower.h"
#include "game/ball/SphericalCam.h"
#include "game/ball/SubFollower.h"
#include "game/ball/autoRotateX.h"
#include "game/ball/justFollow.h"
#include "game/ball/lookAtObject.h"
#include "game/ball/newCamRotator.h"

namespace zq {

void registerCameraRigComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  // The strings repeat the class names in their exact case, so some begin with a small letter.
  r.add<newCamRotator>("newCamRotator");
  r.add<autoRotateX>("autoRotateX");
  r.add<AutoRotateValuePutter>("AutoRotateValuePutter");
  r.add<BallFollower>("BallFollower");
  r.add<SubFollower>("SubFollower");
  r.add<justFollow>("justFollow");
  r.add<lookAtObject>("lookAtObject");
  r.add<SphericalCam>("SphericalCam");
}

}  // namespace zq
