/*
 * Each update settles life or death from the health value, then eases the overlay, and runs
 * healing and fall checks only while health is above zero. Hits, death and revival are noticed by
 * looking at that shared value each frame or by comparing it across waits. start has to come
 * first, because it resolves the controllers and sets the fall reference. Fall damage lands after
 * the death check, so a fatal landing is acted on in the next frame.
 */
#include "game/shooter/player/PlayerHealth.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/shooter/player/Approach.h"
#include "game/shooter/player/FPController.h"

namespace zq::Strikeframe {

void PlayerHealth::start() {
  SceneObject& self = object();
  controller = self.getComponent<FPController>();
  characterController = self.getComponent<CharacterController>();
  Camera* camera = controller ? controller->GetCamera() : nullptr;
  killCam.Init(camera ? &camera->object() : nullptr, characterController.get());
  health = startHealth;
  // Without this the reference would be 0, and a player starting at y = -20 would land with a 20 m
  // fall.
  ResetFallReference();
}

void PlayerHealth::update() {
  HealthHandler();
  UpdateDamageOverlay(world().time().deltaTime());
  if (health > 0) {
    RegenerationCheck();
    if (const CharacterController* cc = characterController.get()) FallDamage(cc->isGrounded());
  }
}

float PlayerHealth::HealthPercent() const {
  if (maxHealth <= 0) {
    if (!reportedMaxHealth) {
      reportedMaxHealth = true;
      Log::warning("PlayerHealth on '{}': maxHealth is {}; health shows as 0 %", object().path(), maxHealth);
    }
    return 0.0f;
  }
  return static_cast<float>(health) / static_cast<float>(maxHealth) * 100.0f;
}

void PlayerHealth::ResetFallReference() { lastHeightPosition = transform().position().y; }

void PlayerHealth::HealthHandler() {
  FPController* fp = controller.get();
  if (health <= 0) {
    OnDead();
    // Healing stops with death: only a respawn brings the player back.
    StopRegeneration();
    if (fp) fp->SetLockMovement(true);
    killCam.Play(world().time().deltaTime());
    // Marks that a death was handled, so the first frame with positive health undoes the lock and
    // death view exactly once.
    isStarting = true;
  } else if (isStarting) {
    killCam.Reset();
    isStarting = false;
    ++revivals;
    if (fp) fp->SetLockMovement(false);
    // Revived where he was placed: the next fall counts from here.
    ResetFallReference();
  }
}

void PlayerHealth::OnDead() { onDeadEvent.invoke(); }

void PlayerHealth::FallDamage(bool isGrounded) {
  const float y = transform().position().y;
  if (!isGrounded) {
    lastHeightPosition = std::max(lastHeightPosition, y);
    return;
  }
  // Walking uphill leaves the reference below the player; the first airborne frame raises it to
  // his height.
  if (!(lastHeightPosition > y)) return;
  const float fall = lastHeightPosition - y;
  for (const Strikeframe::FallDamage& row : fallDamages) {
    // Both bounds are exclusive: a row of 5 to 10 takes a fall of 7, but not one of exactly 5 or
    // 10. Since fall is fixed before the loop, overlapping rows all count.
    if (row.minHeight < fall && fall < row.maxHeight) {
      health -= row.damage;
      lastHeightPosition = y;
    }
  }
}

void PlayerHealth::UpdateDamageOverlay(float dt) {
  Image* image = damageImage.get();
  if (!image) return;
  // Full red at no health, clear at 100.
  const float target = std::clamp((100.0f - static_cast<float>(health)) / 100.0f, 0.0f, 1.0f);
  // At health 40 the target is 0.6; with dt 0.02 the alpha moves at most 0.2 per frame.
  image->color.a = moveTowards(image->color.a, target, kOverlayRate * dt);
}

void PlayerHealth::RegenerationCheck() {
  if (!useRegeniration || health == maxHealth || regCall) return;
  regCall = true;
  regRoutine = startRoutine(Regeneration(regenerationSettings));
}

void PlayerHealth::StopRegeneration() {
  // Called on every dead frame, so without a running routine it returns at once.
  if (!regCall) return;
  stopRoutine(regRoutine);
  regRoutine = {};
  regCall = false;
}

// Settings are taken by value, so the coroutine keeps its own copy across waits and later edits
// reach only the next routine.
Routine PlayerHealth::Regeneration(RegenirationSettings settings) {
  for (;;) {
    // Waiting: a full quiet spell without damage.
    const int before = health;
    co_await waitSeconds(settings.time);
    if (health != before) continue;
    // Regenerating, until full or hurt.
    for (;;) {
      // With health 95, value 10 and maximum 100, this gives 100, not 105.
      health = std::min(health + settings.value, maxHealth);
      const int given = health;
      co_await waitSeconds(settings.interval);
      if (health == maxHealth) {
        regCall = false;
        regRoutine = {};
        co_return;
      }
      // Health changed during the interval, so go back to the quiet wait.
      if (health != given) break;
    }
  }
}

void PlayerHealth::describe(Describer<PlayerHealth>& d) {
  d.field("health", &PlayerHealth::health)
      .field("maxHealth", &PlayerHealth::maxHealth)
      .field("startHealth", &PlayerHealth::startHealth)
      .field("fallDamages", &PlayerHealth::fallDamages)
      .field("onDeadEvent", &PlayerHealth::onDeadEvent)
      .field("killCam", &PlayerHealth::killCam)
      .field("damageImage", &PlayerHealth::damageImage)
      .field("useRegeniration", &PlayerHealth::useRegeniration)
      .field("regenerationSettings", &PlayerHealth::regenerationSettings);
}

}  // namespace zq::Strikeframe
