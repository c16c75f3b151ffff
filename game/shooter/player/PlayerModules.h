// The player controller's movement extras: swimming, crouching and leaning. The controller
// creates, initialises and drives them at their places (Init at start-up, an update per frame
// or physics step, swimming off on leaving water); their settings are read from the scene.
// Grabbing and weapon pickup (FPGrab, PickupWeapon) are the inventory's.
//
// Swimming starts when the camera touches a collider marked EnterWater and lasts until the
// player leaves a trigger marked Water: the player then floats, rises on "Jump" and swims
// along the camera's view on full "Vertical". Crouching eases the capsule to crouchHeight of
// its standing height with the feet kept on the ground. Leaning ("TiltLeft", "TiltRight")
// rolls the camera towards the angle and slides it sideways by outputRange, back on release.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "game/shooter/inventory/FPGrab.h"
#include "game/shooter/inventory/PickupWeapon.h"

namespace zq {
class AudioSource;
class CharacterController;
class Collider;
class Component;
class SceneObject;
}  // namespace zq

namespace zq::Strikeframe {

struct NGMouseLook;

enum class WaterState { In = 0, Out = 1 };

struct FPSwimming {
  float speed = 0.0f;
  float playSoundSpeed = 0.0f;
  std::string inWaterSound, outWaterSound, landWaterSound;
  float waterGravity = 0.0f;
  WaterState waterState = WaterState::Out;
  bool isSwim = false;
  float wasplaySoundSpeed = 0.0f;  // the configured playSoundSpeed
  Ref<SceneObject> playerCamera;
  Ref<CharacterController> characterController;
  Ref<AudioSource> audioSource;
  std::vector<Collider*> nearby;  // scratch for the water query

  void Init(SceneObject* camera, CharacterController* controller, Component* inventory, AudioSource* source);
  void Swimming();
  void SetWaterState(WaterState state) { waterState = state; }
  void SetSwim(bool swim) { isSwim = swim; }

  static void describeRecord(RecordDescriber<FPSwimming>& d) {
    d.field("speed", &FPSwimming::speed)
        .field("playSoundSpeed", &FPSwimming::playSoundSpeed)
        .field("inWaterSound", &FPSwimming::inWaterSound)
        .field("outWaterSound", &FPSwimming::outWaterSound)
        .field("landWaterSound", &FPSwimming::landWaterSound)
        .field("waterGravity", &FPSwimming::waterGravity);
  }
};

struct FPCrouch {
  float speed = 0.0f;         // walking speed while crouching (m / s)
  float smooth = 0.0f;
  float crouchHeight = 0.0f;  // fraction of the standing height
  float wasControllerHeight = 0.0f;
  bool isCrouch = false;

  Ref<SceneObject> player;
  Ref<CharacterController> characterController;

  bool IsCrouch() const { return isCrouch; }
  void Init(SceneObject& playerObject, CharacterController* controller);
  void UpdateCrouch();

  static void describeRecord(RecordDescriber<FPCrouch>& d) {
    d.field("speed", &FPCrouch::speed).field("smooth", &FPCrouch::smooth).field("crouchHeight", &FPCrouch::crouchHeight);
  }
};

struct FPTilts {
  float angle = 0.0f;
  float maxDelta = 0.0f;
  float outputRange = 0.0f;
  float smooth = 0.0f;
  glm::vec3 originalCameraPosition{0.0f};
  NGMouseLook* mouseLook = nullptr;  // the controller's, which owns this module too
  Ref<SceneObject> camera;
  glm::vec3 targetRotation{0.0f};  // Euler degrees; z is the lean the camera rolls towards
  float roll = 0.0f;               // the camera's roll now (degrees, positive leans left)
  bool easingBack = false;         // a lean was let go: the camera slides back to its rest

  void Init(NGMouseLook& look, SceneObject* cameraObject, const glm::vec3& cameraRest);
  void UpdateTilts();

  static void describeRecord(RecordDescriber<FPTilts>& d) {
    d.field("angle", &FPTilts::angle)
        .field("maxDelta", &FPTilts::maxDelta)
        .field("outputRange", &FPTilts::outputRange)
        .field("smooth", &FPTilts::smooth);
  }
};

}  // namespace zq::Strikeframe
