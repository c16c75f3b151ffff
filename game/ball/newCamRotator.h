// The yaw pivot of the level camera. It follows the ball, turns around it in quarter turns of
// ten degrees per physics step, and publishes the quarter turn it rests in as "CamAngle", which
// the ball reads to push along the axes the player sees.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace zq {

class newCamRotator : public Component {
 public:
  /// The quarter turn the pivot rests in (degrees: 0, 90, 180 or 270).
  int ang = 0;
  // One flag per turn in progress, named for its start and end: Z 0, N 90, O 180, T 270.
  bool moveZtN = false;  ///< 0 to 90, yaw increasing
  bool moveNtO = false;  ///< 90 to 180, increasing
  bool moveOtT = false;  ///< 180 to 270, increasing
  bool moveTtZ = false;  ///< 270 to 360 (0), increasing
  bool moveNtZ = false;  ///< 90 to 0, decreasing
  bool moveOtN = false;  ///< 180 to 90, decreasing
  bool moveTtO = false;  ///< 270 to 180, decreasing
  bool moveZtT = false;  ///< 0 to 270 through 350, decreasing
  /// The ball followed.
  Ref<SceneObject> ball;
  /// The two turn buttons; each locks both for 0.3 s after a press.
  Ref<Button> leftBtn;
  Ref<Button> rightBtn;

  /// Degrees turned per physics step.
  static constexpr float kTurnStep = 10.0f;
  /// Game time a turn button stays locked after a press (s).
  static constexpr float kButtonLock = 0.3f;

  /// Starts a quarter turn to the left (yaw decreasing), unless a turn is running or the right
  /// turn is locked; locks the left turn for 0.3 s either way.
  void LeftArrowUp();
  /// Starts a quarter turn to the right (yaw increasing); the mirror image of LeftArrowUp.
  void RightButtonUp();
  /// Unlocks the left turn and makes its button interactive again.
  void delayLeftBtn();
  /// Unlocks the right turn and makes its button interactive again.
  void delayRightBtn();
  /// One of the eight turn flags is set.
  bool turning() const;

  /// Keys Q and E, released this frame, turn as the buttons do.
  void update() override;
  /// Follows the ball (never below -1.3) and stores `ang` as "CamAngle".
  void lateUpdate() override;
  /// Lands a finished turn on its quarter, then advances the turn in progress.
  void physicsStep() override;

  static void describe(Describer<newCamRotator>& d);

 private:
  /// A new turn may start: the game runs, no turn is running and the other turn is unlocked.
  bool mayStartTurn(bool otherLocked, const Ref<Button>& otherButton) const;
  /// Turns toward `target` (degrees) in the given direction by one step, never past it.
  void turnToward(float target, float direction);
  float yaw() const;

  // The locks live here as well as on the buttons, so Q and E lock each other in a scene
  // without turn buttons.
  bool leftLocked_ = false;
  bool rightLocked_ = false;
};

}  // namespace zq
