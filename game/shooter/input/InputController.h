// What the input facade (UInput) asks: the scene's one input controller, found through the
// generic singleton. Abstract; StandaloneController answers from the input manager.
#pragma once

#include <string_view>

#include "game/shooter/utility/Singleton.h"

namespace zq::Strikeframe {

class InputController : public Utility::Singleton<InputController> {
 public:
  static constexpr std::string_view kSingletonName = "InputController";

  virtual float GetAxis(std::string_view name) = 0;
  virtual float GetAxisRaw(std::string_view name) = 0;
  virtual bool GetButtonDown(std::string_view name) = 0;
  virtual bool GetButton(std::string_view name) = 0;
  virtual bool GetButtonUp(std::string_view name) = 0;
};

}  // namespace zq::Strikeframe
