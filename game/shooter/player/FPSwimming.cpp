/*
 * Detects the water surface at the camera and moves the player while swimming. Touching an
 * EnterWater mark sets isSwim, which lasts until FPController clears it on leaving the water;
 * meanwhile the controller's own walking and falling are suspended.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/shooter/input/UInput.h"
#include "game/shooter/player/PlayerModules.h"
#include "game/shooter/utility/Marking.h"

namespace zq::Strikeframe {
namespace {
// How near the camera a water surface counts as reached (m).
constexpr float kSurfaceReach = 0.1f;
}  // namespace

void FPSwimming::Init(SceneObject* camera, CharacterController* controller, Component* /*inventory*/,
                      AudioSource* source) {
  playerCamera = camera;
  characterController = controller;
  audioSource = source;
  // playSoundSpeed is counted down while swimming, so its configured value is kept for the refill.
  wasplaySoundSpeed = playSoundSpeed;
  // Swimming() refills this list every frame; room reserved once spares early growth.
  nearby.reserve(16);
}

void FPSwimming::Swimming() {
  SceneObject* cam = playerCamera.get();
  CharacterController* cc = characterController.get();
  if (!cam || !cc) return;
  World& world = *cam->world();
  const Transform& view = cam->transform();
  if (PhysicsWorld* physics = world.service<PhysicsWorld>()) {
    // Triggers are included, so a water surface that does not block the player is still found.
    physics->overlapSphere(view.position(), kSurfaceReach, nearby, kAllLayers, TriggerQuery::Collide);
    for (const Collider* c : nearby) {
      const auto* mark = c->object().getComponent<Utility::Marking>();
      if (!mark || !mark->CompareMark(Utility::MarkItem::EnterWater)) continue;
      // The splash is for going in, not for every frame at the surface.
      if (!isSwim) {
        if (AudioSource* source = audioSource.get(); source && !landWaterSound.empty()) {
          source->playOneShot(landWaterSound);
        }
      }
      waterState = WaterState::In;
      // Set inside the loop, so a second marked collider in the same query brings no second
      // splash.
      isSwim = true;
    }
  }
  if (!isSwim) return;

  const float dt = world.time().deltaTime();
  // Comes before the axis check, so the player can rise without pushing a direction.
  if (UInput::GetButton("Jump")) cc->move(glm::vec3(0.0f, speed * dt, 0.0f));
  const float v = UInput::GetAxis("Vertical");
  const float h = UInput::GetAxis("Horizontal");
  if (v == 0.0f && h == 0.0f) return;
  // Only a full deflection swims: an analog half push does not.
  if (v == 1.0f) cc->move(view.forward() * speed * dt);
  // Movement follows the full view direction, pitch included: swimming forward while looking down
  // dives.
  if (v == -1.0f) cc->move(-view.forward() * speed * dt);

  // Reached only with an axis pushed, so the countdown pauses while the player floats idle.
  playSoundSpeed -= dt;
  if (playSoundSpeed <= 0.0f) {
    if (AudioSource* source = audioSource.get()) {
      source->clip = waterState == WaterState::In ? inWaterSound : outWaterSound;
      if (!source->clip.empty()) source->play();
    }
    playSoundSpeed = wasplaySoundSpeed;
  }
}

}  // namespace zq::Strikeframe
