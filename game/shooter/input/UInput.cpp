/*
 * Finds the controller anew for each query through one helper, which tries the kept reference
 * first and the singleton second; the public queries turn its null into 0 or false.
 */
#include "game/shooter/input/UInput.h"

#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "game/shooter/input/InputController.h"

namespace zq::Strikeframe {
namespace {
Ref<InputController> g_controller;
bool g_reportedMissing = false;
}  // namespace

InputController* UInput::controller() {
  if (InputController* c = g_controller.get()) return c;
  // A failed lookup leaves the reference null, so the next query searches again and picks up a
  // controller that appears later.
  g_controller = InputController::Instance();
  if (InputController* c = g_controller.get()) {
    // Allows one more error if this controller is lost too.
    g_reportedMissing = false;
    return c;
  }
  if (!g_reportedMissing) {
    g_reportedMissing = true;
    Log::error("UInput: the scene has no input controller (a StandaloneController); the controls read 0 or false");
  }
  return nullptr;
}

float UInput::GetAxis(std::string_view name) {
  InputController* c = controller();
  return c ? c->GetAxis(name) : 0.0f;
}

float UInput::GetAxisRaw(std::string_view name) {
  InputController* c = controller();
  return c ? c->GetAxisRaw(name) : 0.0f;
}

bool UInput::GetButtonDown(std::string_view name) {
  InputController* c = controller();
  return c && c->GetButtonDown(name);
}

bool UInput::GetButton(std::string_view name) {
  InputController* c = controller();
  return c && c->GetButton(name);
}

bool UInput::GetButtonUp(std::string_view name) {
  InputController* c = controller();
  return c && c->GetButtonUp(name);
}

}  // namespace zq::Strikeframe
