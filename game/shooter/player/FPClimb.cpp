/*
 * Moves the player on a ladder and times the climbing sound. The owner raises onLadder, then
 * Climbing() turns the axes into a controller move each frame until Jump or the owner clears the
 * flag.
 */
#include "game/shooter/player/FPClimb.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/time/Time.h"
#include "game/shooter/input/UInput.h"
#include "game/shooter/player/FootstepsSoundSystem.h"

namespace zq::Strikeframe {

void FPClimb::Init(SceneObject& playerObject, SceneObject* cameraObject, CharacterController* controller,
                   AudioSource* source) {
  player = &playerObject;
  camera = cameraObject;
  characterController = controller;
  audioSource = source;
  // playSoundCycle doubles as the running countdown, so its configured length is saved here to
  // refill it.
  wasPlaySoundCycle = playSoundCycle;
  downThreshold = -0.4f;
  onLadder = false;
  useLadder = true;
  climbDirection = glm::vec3(0.0f, 1.0f, 0.0f);
}

void FPClimb::Climbing(std::string_view colliderMaterial, const Time& time) {
  if (const SceneObject* cam = camera.get()) cameraRotation = cam->transform().forward().y;
  if (!onLadder) return;
  const float v = UInput::GetAxis("Vertical");
  const float h = UInput::GetAxis("Horizontal");
  // The forward y is the sine of the pitch, so -0.4 lies about 24 degrees below level. Looking
  // lower flips the climb: forward input then goes down and backward input up.
  const float sign = cameraRotation > downThreshold ? 1.0f : -1.0f;
  const SceneObject* p = player.get();
  lateralMove = p ? p->transform().transformDirection({h, 0.0f, v}) : glm::vec3(0.0f);
  // Normalising a zero vector would give NaN, so a zero direction adds no climb.
  const glm::vec3 up = glm::length(climbDirection) > 0.0f ? glm::normalize(climbDirection) : glm::vec3(0.0f);
  ladderMovement = up * v * sign + lateralMove;
  const float dt = time.deltaTime();
  if (CharacterController* cc = characterController.get()) cc->move(ladderMovement * speed * dt);

  if (v == 1.0f && time.time() >= playTime && playSoundCycle >= 0.0f) {
    playSoundCycle -= dt;
    if (playSoundCycle <= 0.0f) {
      FootstepsSoundSystem::Play(surfaceList, colliderMaterial, audioSource.get());
      playSoundCycle = wasPlaySoundCycle;
    }
  }
  if (UInput::GetButtonDown("Jump")) {
    onLadder = false;
    // With useLadder still set, the next trigger contact would put the player straight back on.
    useLadder = false;
  }
}

void FPClimb::describeRecord(RecordDescriber<FPClimb>& d) {
  d.field("speed", &FPClimb::speed)
      .field("playSoundCycle", &FPClimb::playSoundCycle)
      .field("playTime", &FPClimb::playTime)
      .field("useWeapon", &FPClimb::useWeapon)
      .field("surfaceList", &FPClimb::surfaceList);
}

}  // namespace zq::Strikeframe
