// Ladder climbing: while on a ladder "Vertical" climbs along the climb direction (down when the
// camera looks down past the threshold), "Horizontal" and "Vertical" also move the player
// sideways and into the ladder, a climbing sound plays every playSoundCycle seconds while
// climbing up, and "Jump" lets go of the ladder until the player leaves its trigger.
#pragma once

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "game/shooter/player/FootstepSurface.h"

namespace zq {
class AudioSource;
class CharacterController;
class SceneObject;
class Time;
}  // namespace zq

namespace zq::Strikeframe {

struct FPClimb {
  float speed = 0.0f;            // (m / s)
  float playSoundCycle = 0.0f;   // (s) between climbing sounds
  float playTime = 0.0f;         // game time (s) before which no climbing sound plays
  bool useWeapon = false;        // keep the weapon in hand on a ladder
  std::vector<FootstepSurface> surfaceList;  // climbing sounds by ladder material

  Ref<SceneObject> player;
  Ref<SceneObject> camera;
  Ref<CharacterController> characterController;
  Ref<AudioSource> audioSource;
  float cameraRotation = 0.0f;  // the camera's forward y
  float wasPlaySoundCycle = 0.0f;
  float downThreshold = 0.0f;
  bool onLadder = false;
  bool useLadder = false;
  glm::vec3 climbDirection{0.0f};
  glm::vec3 lateralMove{0.0f};
  glm::vec3 ladderMovement{0.0f};

  bool OnLadder() const { return onLadder; }
  bool UseLadder() const { return useLadder; }
  bool UseWeapon() const { return useWeapon; }
  const std::vector<FootstepSurface>& SurfaceList() const { return surfaceList; }

  void Init(SceneObject& playerObject, SceneObject* cameraObject, CharacterController* controller, AudioSource* source);
  /// Every frame; `colliderMaterial` is the ladder's material name (empty without one).
  void Climbing(std::string_view colliderMaterial, const Time& time);

  static void describeRecord(RecordDescriber<FPClimb>& d);
};

}  // namespace zq::Strikeframe
