/*
 * Compares the stick's lean each frame with the ball's own flags and with held_, the directions
 * leaned to last frame. A centred stick therefore releases only what it held itself, and disabling
 * the component lets go of the rest.
 */
#include "game/ball/BallJoystick.h"

#include "game/ball/BallController.h"

namespace zq {

void BallJoystick::update() {
  BallController* b = ball.get();
  const VirtualJoystick* stick = jStick.get();
  if (!b || !stick) return;
  const glm::vec3 d = stick->InputDirection();
  // Sideways first: pressing Left or Right lets go of Down, which the vertical pass then
  // holds again for a down diagonal.
  const BallDirection order[kBallDirections] = {BallDirection::Left, BallDirection::Right, BallDirection::Up,
                                               BallDirection::Down};
  // The limits are strict: at deadZone 0.3 a lean of exactly 0.3 holds nothing, while x -0.5 with
  // z -0.5 holds Left and Down.
  const bool wanted[kBallDirections] = {d.x < -deadZone, d.x > deadZone, d.z > deadZone, d.z < -deadZone};
  for (int i = 0; i < kBallDirections; ++i) {
    const BallDirection dir = order[i];
    bool& held = held_[static_cast<std::size_t>(dir)];
    // Tests the ball's flag, not held_: after Left has cleared Down in this same pass, Down reads
    // false here and is pressed again.
    if (wanted[i] && !holdsDirection(*b, dir)) pressDirection(*b, dir);
    if (!wanted[i] && held) releaseDirection(*b, dir);
    held = wanted[i];
  }
}

void BallJoystick::onDisable() {
  if (BallController* b = ball.get()) letGo(*b);
}

void BallJoystick::letGo(BallController& b) {
  for (int i = 0; i < kBallDirections; ++i) {
    bool& held = held_[static_cast<std::size_t>(i)];
    if (held) releaseDirection(b, static_cast<BallDirection>(i));
    held = false;
  }
}

void BallJoystick::describe(Describer<BallJoystick>& d) {
  d.field("jStick", &BallJoystick::jStick)
      .required()
      .field("ball", &BallJoystick::ball)
      .required()
      .field("deadZone", &BallJoystick::deadZone);
}

}  // namespace zq
