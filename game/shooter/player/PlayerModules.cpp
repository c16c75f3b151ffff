/*
 * Stores the controller's height at initialisation as the crouch module's reference height, or 0
 * without a controller.
 */
#include "game/shooter/player/PlayerModules.h"

#include "engine/physics/CharacterController.h"

namespace zq::Strikeframe {

void FPCrouch::Init(SceneObject& /*player*/, CharacterController* controller) {
  wasControllerHeight = controller ? controller->height() : 0.0f;
}

}  // namespace zq::Strikeframe
