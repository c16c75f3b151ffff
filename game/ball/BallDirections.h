// The ball's four held directions, pressed and let go through the same operations as its
// on-screen hold buttons, for controls that are not buttons (keys, pads, the joystick).
#pragma once

#include <array>

namespace zq {

class BallController;

enum class BallDirection { Up, Down, Left, Right };
inline constexpr int kBallDirections = 4;
using HeldDirections = std::array<bool, kBallDirections>;

/// The button's "Stay" operation (Left and Right also let go of the opposite side and Down).
void pressDirection(BallController& ball, BallDirection d);
/// The button's "Escape" operation.
void releaseDirection(BallController& ball, BallDirection d);
/// The ball holds the direction now.
bool holdsDirection(const BallController& ball, BallDirection d);

}  // namespace zq
