/*
 * Forwards each control name to the static input manager and keeps no state of its own. The player
 * is the one whose configuration InputAdapter switches, so a device change reaches these queries
 * without any work here.
 */
#include "game/shooter/input/StandaloneController.h"

#include "engine/input/InputManager.h"

namespace zq::Strikeframe {

float StandaloneController::GetAxis(std::string_view name) { return InputManager::GetAxis(name, PlayerID::One); }
float StandaloneController::GetAxisRaw(std::string_view name) { return InputManager::GetAxisRaw(name, PlayerID::One); }
bool StandaloneController::GetButtonDown(std::string_view name) {
  return InputManager::GetButtonDown(name, PlayerID::One);
}
bool StandaloneController::GetButton(std::string_view name) { return InputManager::GetButton(name, PlayerID::One); }
bool StandaloneController::GetButtonUp(std::string_view name) { return InputManager::GetButtonUp(name, PlayerID::One); }

}  // namespace zq::Strikeframe
