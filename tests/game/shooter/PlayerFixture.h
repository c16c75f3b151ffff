// A first-person player on a floor of named material, with the shooter's input objects: its
// controller's settings come from one JSON object a test may patch before loading.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/shooter/player/FPController.h"
#include "tests/game/shooter/ShooterInputFixture.h"

namespace zq::test {

class PlayerTest : public ShooterInputTest {
 protected:
  /// The player's FPController fields; patch before loadPlayer.
  nlohmann::json controllerFields = nlohmann::json::parse(R"({
    "m_WalkSpeed": 4, "m_RunSpeed": 8, "m_RunstepLenghten": 0.7, "m_JumpSpeed": 6,
    "m_StickToGroundForce": 10, "m_GravityMultiplier": 2, "m_StepInterval": 2,
    "m_UseFovKick": true, "m_UseHeadBob": true,
    "m_JumpSound": "jump", "m_LandSound": "land", "m_Camera": {"ref": "camera"},
    "m_MouseLook": {"clampHorizontalRotation": false, "lockCursor": false},
    "m_FovKick": {"FOVIncrease": 3, "TimeToIncrease": 1, "TimeToDecrease": 1, "IncreaseCurve": [[0, 0], [1, 1]]},
    "m_JumpBob": {"BobDuration": 0.2, "BobAmount": 0.1},
    "m_FPCrouch": {"speed": 2},
    "m_FPClimb": {"speed": 3, "playSoundCycle": 0.3,
                  "surfaceList": [{"SurfaceName": "LadderMetal", "FootStepsSound": ["climb"]}]},
    "surfaceList": [{"SurfaceName": "Concrete", "FootStepsSound": ["step_a", "step_b"]},
                    {"SurfaceName": "Not Defined", "FootStepsSound": ["step_plain"]}]})");

  /// More components of the player and more children beside its camera, each a JSON list body
  /// starting with a comma; set before loadPlayer.
  std::string extraComponents;
  std::string extraChildren;

  /// The player at `position` (its capsule 1.8 m by 0.4 m), the floor's top at y = 0, and
  /// `more` objects (a JSON list body).
  bool loadPlayer(const std::string& more = "", glm::vec3 position = {0.0f, 1.0f, 0.0f}) {
    const std::string player = R"({"name": "Player", "position": [)" + std::to_string(position.x) + "," +
                               std::to_string(position.y) + "," + std::to_string(position.z) +
                               R"(], "components": [
        {"type": "CharacterController", "fields": {"height": 1.8, "radius": 0.4, "stepOffset": 0.3, "skinWidth": 0.05}},
        {"type": "RigidBody", "fields": {"isKinematic": true}},
        {"type": "AudioSource"},
        {"type": "FPController", "fields": )" +
                               controllerFields.dump() + "}" + extraComponents + R"(],
      "children": [{"id": "camera", "name": "Camera", "position": [0, 0.7, 0], "components": [{"type": "Camera"}]})" +
                               extraChildren + "]}";
    const std::string floor = R"({"name": "Floor", "position": [0, -0.5, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [200, 1, 200], "material": {"name": "Concrete"}}}]})";
    return loadInput("{}", player + "," + floor + (more.empty() ? "" : "," + more));
  }

  Strikeframe::FPController& fp() { return t.component<Strikeframe::FPController>("Player"); }
  CharacterController& cc() { return t.component<CharacterController>("Player"); }
  Camera& camera() { return t.component<Camera>("Camera"); }
  glm::vec3 position() { return t.object("Player").transform().position(); }
  AudioMixer& mixer() { return AudioMixer::of(t.world); }

  void press(Key k) { script.at(t.world.time().frameCount() + 1, InputEvent::keyDown(k)); }
  void release(Key k) { script.at(t.world.time().frameCount() + 1, InputEvent::keyUp(k)); }
  /// Presses and lets go of `k` over the next two frames.
  void tap(Key k) {
    press(k);
    frame();
    release(k);
    frame();
  }
  /// Runs frames until the player stands on the ground (at most two seconds).
  void settle() {
    for (int i = 0; i < 100 && !(cc().isGrounded() && i > 5); ++i) frame();
  }
};

}  // namespace zq::test
