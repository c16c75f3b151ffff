// The input controller of a scene: each query is the input manager's answer for player One.
#pragma once

#include "game/shooter/input/InputController.h"

namespace zq::Strikeframe {

class StandaloneController : public InputController {
 public:
  float GetAxis(std::string_view name) override;
  float GetAxisRaw(std::string_view name) override;
  bool GetButtonDown(std::string_view name) override;
  bool GetButton(std::string_view name) override;
  bool GetButtonUp(std::string_view name) override;
};

}  // namespace zq::Strikeframe
