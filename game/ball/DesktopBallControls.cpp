#include "game/ball/DesktopBallControls.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "game/ball/BallController.h"
#include "game/ball/newCamRotator.h"

namespace zq {

void DesktopBallControls::press(BallController& b, Direction d) {
  switch (d) {
    case kUp: b.UpButtonStay(); break;
    case kDown: b.DownButtonStay(); break;
    case kLeft: b.LeftButtonStay(); break;
    case kRight: b.RightButtonStay(); break;
    default: break;
  }
}

void DesktopBallControls::release(BallController& b, Direction d) {
  switch (d) {
    case kUp: b.UpButtonEscape(); break;
    case kDown: b.DownButtonEscape(); break;
    case kLeft: b.LeftButtonEscape(); break;
    case kRight: b.RightButtonEscape(); break;
    default: break;
  }
}

void DesktopBallControls::update() {
  const InputState* input = world().service<InputState>();
  BallController* b = ball.get();
  if (!input || !b) return;

  constexpr Key kArrows[kDirections] = {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow};
  for (int d = 0; d < kDirections; ++d) {
    if (input->keyDown(kArrows[d])) press(*b, static_cast<Direction>(d));
    if (input->keyUp(kArrows[d])) release(*b, static_cast<Direction>(d));
  }

  const float x = input->gamepadAxis(kAnyGamepad, GamepadAxis::LeftX) + input->gamepadAxis(kAnyGamepad, GamepadAxis::DPadX);
  const float y = input->gamepadAxis(kAnyGamepad, GamepadAxis::LeftY) + input->gamepadAxis(kAnyGamepad, GamepadAxis::DPadY);
  const bool held[kDirections] = {y > deadZone, y < -deadZone, x < -deadZone, x > deadZone};
  for (int d = 0; d < kDirections; ++d) {
    if (held[d] == padHeld_[d]) continue;
    padHeld_[d] = held[d];
    if (held[d]) {
      press(*b, static_cast<Direction>(d));
    } else {
      release(*b, static_cast<Direction>(d));
    }
  }

  if (input->gamepadButtonDown(kAnyGamepad, GamepadButton::Start)) b->PauseButtonPressed();
  if (newCamRotator* rig = cameraRotator.get()) {
    // Released, like Q and E, so one press is one quarter turn.
    if (input->gamepadButtonUp(kAnyGamepad, GamepadButton::LeftShoulder)) rig->LeftArrowUp();
    if (input->gamepadButtonUp(kAnyGamepad, GamepadButton::RightShoulder)) rig->RightButtonUp();
  }
}

void DesktopBallControls::describe(Describer<DesktopBallControls>& d) {
  d.field("ball", &DesktopBallControls::ball)
      .field("cameraRotator", &DesktopBallControls::cameraRotator)
      .field("deadZone", &DesktopBallControls::deadZone);
}

}  // namespace zq
