/*
 * Routes a direction value to the ball's matching button method, so keys, pads and the joystick
 * change the same four flags as the screen buttons. No count of holders is kept: one release
 * clears the flag, whichever control had set it.
 */
#include "game/ball/BallDirections.h"

#include "game/ball/BallController.h"

namespace zq {

void pressDirection(BallController& b, BallDirection d) {
  switch (d) {
    case BallDirection::Up: b.UpButtonStay(); break;
    case BallDirection::Down: b.DownButtonStay(); break;
    case BallDirection::Left: b.LeftButtonStay(); break;
    case BallDirection::Right: b.RightButtonStay(); break;
  }
}

void releaseDirection(BallController& b, BallDirection d) {
  switch (d) {
    case BallDirection::Up: b.UpButtonEscape(); break;
    case BallDirection::Down: b.DownButtonEscape(); break;
    case BallDirection::Left: b.LeftButtonEscape(); break;
    case BallDirection::Right: b.RightButtonEscape(); break;
  }
}

bool holdsDirection(const BallController& b, BallDirection d) {
  switch (d) {
    case BallDirection::Up: return b.upButton;
    case BallDirection::Down: return b.downButton;
    case BallDirection::Left: return b.leftButton;
    case BallDirection::Right: return b.rightButton;
  }
  // Reached only by a value outside the four enumerators, such as a bad cast from int.
  return false;
}

}  // namespace zq
