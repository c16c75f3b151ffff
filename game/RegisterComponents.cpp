/*
 * Forwards to one registration function per engine module or game folder, so a component type that
 * an existing function already registers needs no change here, while a new module has to add both
 * its include and its call.
 */
#include "game/RegisterComponents.h"

#include "engine/anim/RegisterAnim.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SpawnedEffect.h"
#include "engine/input/RegisterInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RegisterRender.h"
#include "engine/ui/RegisterUiComponents.h"
#include "game/ball/RegisterBall.h"
#include "game/ball/RegisterCameraRig.h"
#include "game/course/RegisterCourse.h"
#include "game/economy/RegisterEconomy.h"
#include "game/flow/RegisterFlow.h"
#include "game/services/RegisterServices.h"
#include "game/settings/RegisterSettings.h"
#include "game/shooter/RegisterShooter.h"

namespace zq {

// One registration call per line, engine modules first, then the game's folders.
void registerAllComponents() {
  registerCoreComponents();
  PhysicsWorld::registerComponents();
  registerAudioComponents();
  registerAnimComponents();
  registerInputComponents();
  registerRenderComponents();
  registerUiComponents();
  registerCameraRigComponents();
  registerCourseComponents();
  registerBallComponents();
  registerFlowComponents();
  registerEconomyComponents();
  registerSettingsComponents();
  registerServicesComponents();
  // This function sits in the nested Strikeframe namespace, so the call is qualified; the others
  // are found in zq directly or through PhysicsWorld.
  Strikeframe::registerShooterComponents();
}

}  // namespace zq
