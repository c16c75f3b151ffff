#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "game/shooter/input/UInput.h"
#include "game/shooter/player/PlayerModules.h"

namespace zq::Strikeframe {
namespace {
// Closer than this the capsule takes its target height: resizing rebuilds its shape.
constexpr float kHeightSnap = 1e-4f;
}  // namespace

void FPCrouch::Init(SceneObject& playerObject, CharacterController* controller) {
  player = &playerObject;
  characterController = controller;
  wasControllerHeight = controller ? controller->height() : 0.0f;
}

void FPCrouch::UpdateCrouch() {
  CharacterController* cc = characterController.get();
  SceneObject* p = player.get();
  if (!cc || !p) return;
  isCrouch = UInput::GetButton("Crouch");
  const float target = isCrouch ? crouchHeight * wasControllerHeight : wasControllerHeight;
  const float from = cc->height();
  if (from == target) return;
  const float dt = p->world()->time().deltaTime();
  float to = from + (target - from) * std::min(1.0f, smooth * dt);
  if (std::abs(target - to) < kHeightSnap) to = target;
  cc->setHeight(to);
  // The capsule shrinks or grows about its centre: move by half the change to keep the feet down.
  Transform& t = p->transform();
  t.setPosition(t.position() + glm::vec3(0.0f, (to - from) / 2.0f, 0.0f));
}

}  // namespace zq::Strikeframe
