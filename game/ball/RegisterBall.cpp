#include "game/ball/RegisterBall.h"

#include "engine/core/TypeRegistry.h"
#include "game/ball/BallController.h"
#include "game/ball/DesktopBallControls.h"
#include "game/ball/EffectsAudio.h"

namespace zq {

void registerBallComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<BallController>("BallController");
  r.add<EffectsAudio>("EffectsAudio");
  r.add<DesktopBallControls>("DesktopBallControls");
}

}  // namespace zq
