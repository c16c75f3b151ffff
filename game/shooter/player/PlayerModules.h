// The player controller's movement extras that later work fills in: swimming, crouching and
// leaning. The controller creates, initialises and drives them at their places already (Init
// at start-up, an update per frame or physics step, swimming off on leaving water); their
// updates do nothing yet, and their settings are read from the scene. Grabbing and weapon
// pickup (FPGrab, PickupWeapon) are the inventory's.
#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "game/shooter/inventory/FPGrab.h"
#include "game/shooter/inventory/PickupWeapon.h"

namespace zq {
class AudioSource;
class CharacterController;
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

  void Init(SceneObject* /*camera*/, CharacterController* /*controller*/, Component* /*inventory*/,
            AudioSource* /*audioSource*/) {}
  void Swimming() {}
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

  bool IsCrouch() const { return isCrouch; }
  void Init(SceneObject& /*player*/, CharacterController* controller);
  void UpdateCrouch() {}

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

  void Init(NGMouseLook& /*mouseLook*/, SceneObject* /*camera*/, const glm::vec3& cameraRest) {
    originalCameraPosition = cameraRest;
  }
  void UpdateTilts() {}

  static void describeRecord(RecordDescriber<FPTilts>& d) {
    d.field("angle", &FPTilts::angle)
        .field("maxDelta", &FPTilts::maxDelta)
        .field("outputRange", &FPTilts::outputRange)
        .field("smooth", &FPTilts::smooth);
  }
};

}  // namespace zq::Strikeframe
