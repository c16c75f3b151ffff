#include "game/ball/newCamRotator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"

namespace zq {

namespace {

// A button the scene does not supply counts as interactive, so the keys still turn the camera.
bool interactive(const Ref<Button>& b) {
  const Button* button = b.get();
  return !button || button->interactable;
}

void lock(const Ref<Button>& b) {
  if (Button* button = b.get()) button->interactable = false;
}

void unlock(const Ref<Button>& b) {
  if (Button* button = b.get()) button->interactable = true;
}

bool within(float y, float centre) { return y >= centre - 0.1f && y <= centre + 0.1f; }

}  // namespace

float newCamRotator::yaw() const { return transform().localEulerAngles().y; }

bool newCamRotator::turning() const {
  return moveZtN || moveNtO || moveOtT || moveTtZ || moveNtZ || moveOtN || moveTtO || moveZtT;
}

bool newCamRotator::mayStartTurn(bool otherLocked, const Ref<Button>& otherButton) const {
  // Two turns at once cancel each other's steps and never land. The locks alone do not rule
  // that out: a turn from an odd yaw (after a respawn) outlasts them.
  return world().time().timeScale() == 1.0f && !otherLocked && interactive(otherButton) && !turning();
}

void newCamRotator::LeftArrowUp() {
  if (mayStartTurn(rightLocked_, rightBtn)) {
    switch (ang) {
      case 0: moveZtT = true; break;
      case 90: moveNtZ = true; break;
      case 180: moveOtN = true; break;
      case 270: moveTtO = true; break;
      default: break;
    }
  }
  leftLocked_ = true;
  lock(leftBtn);
  invokeAfter(kButtonLock, [this] { delayLeftBtn(); });
}

void newCamRotator::RightButtonUp() {
  if (mayStartTurn(leftLocked_, leftBtn)) {
    switch (ang) {
      case 0: moveZtN = true; break;
      case 90: moveNtO = true; break;
      case 180: moveOtT = true; break;
      case 270: moveTtZ = true; break;
      default: break;
    }
  }
  rightLocked_ = true;
  lock(rightBtn);
  invokeAfter(kButtonLock, [this] { delayRightBtn(); });
}

void newCamRotator::delayLeftBtn() {
  leftLocked_ = false;
  unlock(leftBtn);
}

void newCamRotator::delayRightBtn() {
  rightLocked_ = false;
  unlock(rightBtn);
}

void newCamRotator::update() {
  const InputState* input = world().service<InputState>();
  if (!input) return;
  if (input->keyUp(Key::Q)) LeftArrowUp();
  if (input->keyUp(Key::E)) RightButtonUp();
}

void newCamRotator::lateUpdate() {
  if (const SceneObject* b = ball.get()) {
    const glm::vec3 p = b->transform().position();
    // The pivot stops above the water so the camera watches a fall instead of following it.
    transform().setPosition({p.x, std::clamp(p.y, -1.3f, 1000.0f), p.z});
  }
  world().prefs().writeInt(prefkey::CamAngle, ang);
}

void newCamRotator::physicsStep() {
  // The yaw read back from the rotation carries small numeric errors, hence the windows.
  if (within(yaw(), 90.0f)) {
    moveOtN = moveZtN = false;
    ang = 90;
  }
  if (within(yaw(), 180.0f)) {
    moveTtO = moveNtO = false;
    ang = 180;
  }
  if (within(yaw(), 270.0f)) {
    moveZtT = moveOtT = false;
    ang = 270;
  }
  if (within(yaw(), 0.0f)) {
    moveTtZ = moveNtZ = false;
    ang = 0;
  }

  if (moveZtN) turnToward(90.0f, 1.0f);
  if (moveNtO) turnToward(180.0f, 1.0f);
  if (moveOtT) turnToward(270.0f, 1.0f);
  if (moveTtZ) turnToward(360.0f, 1.0f);
  if (moveNtZ) turnToward(0.0f, -1.0f);
  if (moveOtN) turnToward(90.0f, -1.0f);
  if (moveTtO) turnToward(180.0f, -1.0f);
  if (moveZtT) turnToward(270.0f, -1.0f);
}

void newCamRotator::turnToward(float target, float direction) {
  glm::vec3 e = transform().localEulerAngles();
  // Degrees left to go in the turning direction. From a quarter turn this is always a multiple
  // of the step; from any other yaw (a respawn at an odd angle) the last step is shortened so
  // the turn still lands on its quarter instead of circling past every landing window.
  const float left = std::fmod(direction * (target - e.y) + 720.0f, 360.0f);
  if (left == 0.0f) return;
  e.y += direction * std::min(kTurnStep, left);
  transform().setLocalEulerAngles(e);
}

void newCamRotator::describe(Describer<newCamRotator>& d) {
  d.field("ang", &newCamRotator::ang)
      .field("moveZtN", &newCamRotator::moveZtN)
      .field("moveNtO", &newCamRotator::moveNtO)
      .field("moveOtT", &newCamRotator::moveOtT)
      .field("moveTtZ", &newCamRotator::moveTtZ)
      .field("moveNtZ", &newCamRotator::moveNtZ)
      .field("moveOtN", &newCamRotator::moveOtN)
      .field("moveTtO", &newCamRotator::moveTtO)
      .field("moveZtT", &newCamRotator::moveZtT)
      .field("ball", &newCamRotator::ball)
      .required()
      .field("leftBtn", &newCamRotator::leftBtn)
      .field("rightBtn", &newCamRotator::rightBtn)
      .operation("LeftArrowUp", &newCamRotator::LeftArrowUp)
      .operation("RightButtonUp", &newCamRotator::RightButtonUp)
      .operation("delayLeftBtn", &newCamRotator::delayLeftBtn)
      .operation("delayRightBtn", &newCamRotator::delayRightBtn);
}

}  // namespace zq
