/*
 * Adds the ball, its sounds, and the on-screen and desktop controls to the global component
 * registry, each under a text name. BallFollower and the camera components are added by
 * registerCameraRigComponents instead, so a scene using both sets needs both calls.
 */
#include "game/ball/RegisterBall.h"

#include "engine/core/TypeRegistry.h"
#include "game/ball/BallController.h"
#include "game/ball/BallJoystick.h"
#include "game/ball/DesktopBallControls.h"
#include "game/ball/EffectsAudio.h"
#include "game/ball/InvertControls.h"
#include "game/ball/JStickAngle.h"
#include "game/ball/Player.h"
#include "game/ball/VirtualJoystick.h"
#include "game/ball/destroyJoystick.h"
#include "game/ball/inputChoice.h"
#include "game/ball/invertControlSetting.h"
#include "game/ball/rememberChoice.h"

namespace zq {

void registerBallComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  // The string is the registered name and is separate from the C++ name; if a class is renamed,
  // keep its string so that scene files naming it still match.
  r.add<BallController>("BallController");
  r.add<EffectsAudio>("EffectsAudio");
  r.add<DesktopBallControls>("DesktopBallControls");
  // On-screen controls and control options.
  r.add<VirtualJoystick>("VirtualJoystick");
  r.add<VJForAngle>("VJForAngle");
  r.add<VJForAngleY>("VJForAngleY");
  r.add<JStickAngle>("JStickAngle");
  r.add<Player>("Player");
  r.add<BallJoystick>("BallJoystick");
  r.add<destroyJoystick>("destroyJoystick");
  r.add<InvertControls>("InvertControls");
  r.add<invertControlSetting>("invertControlSetting");
  r.add<inputChoice>("inputChoice");
  r.add<rememberChoice>("rememberChoice");
}

}  // namespace zq
