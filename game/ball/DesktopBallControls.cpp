/*
 * Feeds the arrow keys and a game controller into the ball's direction flags, and sends Start and
 * the shoulder buttons to the pause and the camera rig. Both inputs act on changes: keys through
 * their down and up events, the pad by comparing this frame's directions with padHeld_. Without a
 * ball nothing here runs; without a camera rig only the shoulders do nothing.
 */
#include "game/ball/DesktopBallControls.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "game/ball/BallController.h"
#include "game/ball/newCamRotator.h"

namespace zq {

void DesktopBallControls::update() {
  const InputState* input = world().service<InputState>();
  BallController* b = ball.get();
  if (!input || !b) return;

  // In BallDirection order: up, down, left, right.
  constexpr Key kArrows[kBallDirections] = {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow};
  for (int d = 0; d < kBallDirections; ++d) {
    if (input->keyDown(kArrows[d])) pressDirection(*b, static_cast<BallDirection>(d));
    if (input->keyUp(kArrows[d])) releaseDirection(*b, static_cast<BallDirection>(d));
  }

  // Stick and DPAD are summed, so either can pass the dead zone and opposite pushes cancel: stick
  // 0.2 plus DPAD 1 gives 1.2, which holds Right at deadZone 0.5.
  const float x = input->gamepadAxis(kAnyGamepad, GamepadAxis::LeftX) + input->gamepadAxis(kAnyGamepad, GamepadAxis::DPadX);
  const float y = input->gamepadAxis(kAnyGamepad, GamepadAxis::LeftY) + input->gamepadAxis(kAnyGamepad, GamepadAxis::DPadY);
  const HeldDirections held = {y > deadZone, y < -deadZone, x < -deadZone, x > deadZone};
  for (std::size_t d = 0; d < held.size(); ++d) {
    // Skipping unchanged directions keeps an idle pad from releasing, every frame, a direction
    // held by a key or the screen.
    if (held[d] == padHeld_[d]) continue;
    padHeld_[d] = held[d];
    if (held[d]) {
      pressDirection(*b, static_cast<BallDirection>(d));
    } else {
      releaseDirection(*b, static_cast<BallDirection>(d));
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
