// The shooter's input facade: every shooter component reads its controls by name here
// ("Fire", "Horizontal", "Mouse X") and never touches a device. Each query goes to the
// scene's input controller (a StandaloneController the scene holds). The controller is kept
// between queries and looked up again once it is gone (a scene change); without one every
// query reads 0 or false, with one error logged until one is found.
#pragma once

#include <string_view>

namespace zq::Strikeframe {

class InputController;

class UInput {
 public:
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonUp(std::string_view name);

 private:
  static InputController* controller();
};

}  // namespace zq::Strikeframe
