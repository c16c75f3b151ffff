/*
 * Drives a held weapon: each frame it decides whether to fire, counts down the pause between
 * shots, then checks whether the ammunition has run out. start has to come first, since it gathers
 * the neighbouring components, the recoil targets and the full length of the pause. A ray shot
 * takes effect at once, while launched and thrown ones go through Launch, a throw after a wait.
 * isAttack blocks the trigger during the pause, and the bullet and clip counts live in the reload
 * system, which this code reads and changes.
 */
#include "game/shooter/weapons/WeaponAttackSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneTemplate.h"
#include "game/flow/PrefKeys.h"
#include "game/services/PopUpScript.h"
#include "game/shooter/health/IHealth.h"
#include "game/shooter/input/UInput.h"
#include "game/shooter/levels/LevelOutcome.h"
#include "game/shooter/player/FPController.h"
#include "game/shooter/weapons/IWeaponState.h"
#include "game/shooter/weapons/PhysicsBullet.h"
#include "game/shooter/weapons/WeaponHit.h"
#include "game/shooter/weapons/WeaponReloadSystem.h"

namespace zq::Strikeframe {

WeaponAttackSystem::WeaponAttackSystem() = default;
// Defaulted here, where PopUpScript is included, because destroying the owned popup needs its
// complete type.
WeaponAttackSystem::~WeaponAttackSystem() = default;

WeaponReloadSystem* WeaponAttackSystem::GetWeaponReloadSystem() const { return weaponReloadSystem.get(); }
AudioSource* WeaponAttackSystem::GetAudioSource() const { return audioSource.get(); }
PhysicsBullet* WeaponAttackSystem::GetPhysicsBullet() const { return physicsBullet.get(); }

const IWeaponState* WeaponAttackSystem::GetWeaponAnimationSystem() const {
  // The reference holds a plain component, so the interface is recovered by a cast on each call;
  // with no such component the result is null and the muzzle is not scattered by state.
  return dynamic_cast<const IWeaponState*>(weaponAnimationSystem.get());
}

void WeaponAttackSystem::start() {
  SceneObject& self = object();
  popupscript = std::make_unique<PopUpScript>(world());
  audioSource = self.getComponent<AudioSource>();
  weaponReloadSystem = self.getComponent<WeaponReloadSystem>();
  // The first component that implements IWeaponState is taken; later ones are ignored.
  for (const auto& c : self.components()) {
    if (dynamic_cast<const IWeaponState*>(c.get())) {
      weaponAnimationSystem = c.get();
      break;
    }
  }
  // These checks report a faulty setup but do not stop the component; the attack methods test the
  // same references again before using them.
  if (!weaponReloadSystem) Log::error("WeaponAttackSystem on '{}': no WeaponReloadSystem on the object; it cannot fire", self.path());
  if (!attackPoint) Log::error("WeaponAttackSystem on '{}': no attackPoint; it cannot fire", self.path());
  if (attackType == AttackType::RayCast && rayBullet.empty()) {
    Log::error("WeaponAttackSystem on '{}': no rayBullet; its shots hit nothing", self.path());
  }
  if (attackType != AttackType::RayCast && !bullet) {
    Log::error("WeaponAttackSystem on '{}': no bullet template to launch or throw", self.path());
  }
  if (attackType == AttackType::Physics && bullet) {
    // The launcher reads its volley (how many, how scattered) from the projectile itself: one
    // copy kept inactive under the weapon.
    if (SceneObject* copy = world().instantiate(*bullet.target, transform().position(), transform().rotation(), &self)) {
      // This copy is kept for its volley settings alone; Launch makes the flying projectiles from
      // the template.
      copy->setActive(false);
      physicsBullet = copy->getComponent<PhysicsBullet>();
    }
    if (!physicsBullet) {
      Log::error("WeaponAttackSystem on '{}': its bullet '{}' has no PhysicsBullet; it launches nothing", self.path(),
                 bullet.name);
    }
  }
  SceneObject* camera = nullptr;
  NGMouseLook* look = nullptr;
  // The controller is expected on the root of the weapon's hierarchy. Without it the weapon still
  // fires, but the camera does not kick.
  if (auto* controller = transform().root().object().getComponent<FPController>()) {
    if (Camera* c = controller->GetCamera()) camera = &c->object();
    look = &controller->MouseLook();
  }
  spreadSystem.Initialize(camera, look);
  // delay is both the configured pause and the running countdown, so the full value is saved
  // before the first update changes it.
  s_Delay = delay;
}

void WeaponAttackSystem::update() { AttackBehaviour(); }

void WeaponAttackSystem::AttackBehaviour() {
  WeaponReloadSystem* reload = weaponReloadSystem.get();
  SceneObject* muzzle = attackPoint.get();
  if (reload && muzzle) {
    const bool reloading = reload->IsReloading();
    // GetButton is true while the button is held, so holding it fires again after each pause.
    if (UInput::GetButton("Fire") && !isAttack && reload->bulletCount > 0 && !reloading) {
      // The scatter must come before the attack, because rays and launches take their direction
      // from the muzzle.
      spreadSystem.BulletSpreadProcessing(muzzle->transform(), GetWeaponAnimationSystem(), world().random());
      if (AudioSource* source = audioSource.get(); source && !attackSound.empty()) source->playOneShot(attackSound);
      switch (attackType) {
        case AttackType::RayCast: RayCastAttack(); break;
        case AttackType::Physics: PhysicsAttack(); break;
        // For a throw attackRange is the wait in seconds before release, not a distance.
        case AttackType::Throw: startRoutine(ThrowAttack(attackRange)); break;
      }
      // The bullet is spent even if the attack found nothing to fire, and for a throw before the
      // object leaves. The cap also pulls an overfull magazine down: 35 bullets with a maximum of
      // 30 become 30, not 34.
      reload->bulletCount = std::min(reload->maxBulletCount, reload->bulletCount - 1);
      AttackParticleEffect();
      // The kick gets one frame's time per shot, so its size depends on the length of that frame.
      spreadSystem.CameraSpreadProcessing(world().time().deltaTime(), world().random());
      isAttack = true;
    } else if (UInput::GetButtonDown("Fire") && !isAttack && reload->bulletCount <= 0 && !reloading) {
      if (AudioSource* source = audioSource.get(); source && !emptySound.empty()) source->playOneShot(emptySound);
      // The empty click starts the pause as well, and as it needs a fresh press, holding the
      // button does not repeat it.
      isAttack = true;
    }
  }
  // The countdown starts in the frame of the shot itself: a delay of 0.5 at 0.125 s a frame
  // reaches 0 in the fourth frame, and the fifth can fire, 0.5 s after the first shot.
  Delay();
  if (reload) AmmunitionRule();
}

void WeaponAttackSystem::Delay() {
  if (!isAttack) return;
  delay -= world().time().deltaTime();
  if (delay <= 0.0f) {
    isAttack = false;
    // Any overrun is dropped: a delay of 0.1 at 0.06 s a frame runs to -0.02 and restarts at 0.1,
    // so shots come 0.12 s apart.
    delay = s_Delay;
  }
}

void WeaponAttackSystem::AmmunitionRule() {
  WeaponReloadSystem& reload = *weaponReloadSystem;
  // Dry means no clips and no bullets; an empty magazine with clips left only needs a reload.
  // Having either again rearms both flags below.
  const bool dry = reload.clipCount == 0 && reload.bulletCount == 0;
  if (!dry) {
    levelFailedShown = false;
    refillShown = false;
    return;
  }
  // From kRefillLevel on, running dry brings a refill; below it, the level is failed. Offline the
  // refill waits with refillShown still false, so it is tried again each frame until the network
  // is reachable.
  if (Level() >= kRefillLevel) {
    // Once per emptying: a reserve of capacity 0 stays empty after the refill, and the popup
    // would otherwise open again every frame.
    if (refillShown || !Device::of(world()).networkReachable()) return;
    popupscript->RefillHealthShowPopup();
    // Clips are refilled but the magazine stays at 0. The minimum keeps a small reserve within its
    // capacity.
    reload.clipCount = std::min(reload.maxClipCount, kRefillClips);
    refillShown = true;
  } else if (!levelFailedShown) {
    // Set before the claim, so a refused claim is not repeated each frame while the weapon stays
    // dry.
    levelFailedShown = true;
    // A level already won (or failed on the clock) keeps its outcome.
    if (!LevelOutcome::of(world()).claimFail()) return;
    // Shown even if the player puts the weapon away meanwhile.
    Ref<SceneObject> panel = reload.LevelFailed;
    World* w = &world();
    // The callback captures the panel and the world instead of this component, and looks the panel
    // up again because it may be gone after the delay. panelShown is called once the panel is
    // active.
    invokeAfter(kLevelFailedDelay, [panel, w] {
      SceneObject* p = panel.get();
      if (!p) return;
      p->setActive(true);
      LevelOutcome::of(*w).panelShown();
    });
  }
}

// A missing LevelID counts as level 0.
int WeaponAttackSystem::Level() const { return world().prefs().readInt(prefkey::LevelID, 0); }

void WeaponAttackSystem::ScatterMuzzle(float variance) {
  Random& random = world().random();
  const float x = random.range(-variance, variance);
  const float y = random.range(-variance, variance);
  // Each call sets the rotation afresh, so the rays of a volley scatter around the unturned muzzle
  // and not around the previous ray. Callers must have checked attackPoint.
  attackPoint->transform().setLocalRotation(quatFromEuler(glm::vec3(x, y, 0.0f)));
}

void WeaponAttackSystem::RayCastAttack() {
  PhysicsWorld* physics = world().service<PhysicsWorld>();
  const Strikeframe::RayBullet* ammo = rayBullet.get(world());
  if (!physics || !ammo) return;
  Transform& muzzle = attackPoint->transform();
  const int rays = ammo->numberbullet;
  for (int i = 0; i < rays; ++i) {
    // A single ray keeps the direction the spread table gave it; in a volley the ammunition's
    // variance replaces that.
    if (rays > 1) ScatterMuzzle(ammo->variance);
    const glm::vec3 forward = muzzle.forward();
    RaycastHit hit;
    // A ray that misses does not end the volley.
    if (!physics->raycast(muzzle.position(), forward, hit, attackRange)) continue;
    WeaponHit::OnRay(world(), hit, ammo->bulletHitEffects, audioSource.get());
    SendDamage(hit, ammo->damage);
    // Pushing at the hit point lets an off-centre hit spin the body. Each ray that hits pushes, so
    // a volley adds up.
    if (RigidBody* body = hit.rigidbody.get()) body->addForceAtPosition(forward * attackImpulse, hit.point, ForceMode::Force);
    NotifyTargetLevel(hit);
  }
  // Back to no rotation (w first), so the last ray's scatter does not linger on the muzzle.
  if (rays >= 2) muzzle.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void WeaponAttackSystem::PhysicsAttack() {
  const PhysicsBullet* projectile = physicsBullet.get();
  if (!projectile) return;
  const int count = projectile->numberBullet;
  for (int i = 0; i < count; ++i) {
    if (count > 1) ScatterMuzzle(projectile->variance);
    Launch();
  }
  // As with rays, a volley leaves the muzzle straight, while a single launch leaves the spread
  // table's rotation in place.
  if (count >= 2) attackPoint->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

Routine WeaponAttackSystem::ThrowAttack(float time) {
  co_await waitSeconds(time);
  // The muzzle may have gone during the wait, and Launch uses it unchecked. The throw follows the
  // muzzle as it stands at release, not as it stood at the button press.
  if (attackPoint) Launch();
}

void WeaponAttackSystem::Launch() {
  if (!bullet) return;
  const Transform& muzzle = attackPoint->transform();
  SceneObject* copy = world().instantiate(*bullet.target, muzzle.position(), muzzle.rotation());
  if (!copy) return;
  RigidBody* body = copy->getComponent<RigidBody>();
  if (!body) {
    // Logged once per weapon, since each shot would repeat it. The copy stays where it was made.
    if (!warnedNoBody) Log::warning("WeaponAttackSystem on '{}': the launched '{}' has no RigidBody; it is not pushed", object().path(), copy->path());
    warnedNoBody = true;
    return;
  }
  // A reused copy still moves as it did when it ended.
  body->setVelocity(glm::vec3(0.0f));
  body->setAngularVelocity(glm::vec3(0.0f));
  body->addForce(muzzle.forward() * attackImpulse, ForceMode::Impulse);
}

void WeaponAttackSystem::SendDamage(const RaycastHit& hit, int damage) {
  Transform* hitTransform = hit.transform();
  if (!hitTransform) return;
  // Health is sought on the root of the struck hierarchy, so a hit on a child collider, such as a
  // limb, hurts the whole character. Projectiles and melee weapons look on the struck object
  // instead.
  if (IHealth* health = hitTransform->root().object().getComponent<IHealth>()) health->TakeDamage(damage);
}

void WeaponAttackSystem::AttackParticleEffect() {
  if (ParticleEffect* flash = muzzleFlash.get()) flash->play();
  if (ParticleEffect* ejection = cartridgeEjection.get()) ejection->play();
}

void WeaponAttackSystem::describe(Describer<WeaponAttackSystem>& d) {
  // required() applies to attackPoint, the field named just before it.
  d.field("attackType", &WeaponAttackSystem::attackType)
      .field("attackPoint", &WeaponAttackSystem::attackPoint)
      .required()
      .field("bullet", &WeaponAttackSystem::bullet)
      .field("rayBullet", &WeaponAttackSystem::rayBullet)
      .field("delay", &WeaponAttackSystem::delay)
      .field("attackImpulse", &WeaponAttackSystem::attackImpulse)
      .field("attackRange", &WeaponAttackSystem::attackRange)
      .field("attackSound", &WeaponAttackSystem::attackSound)
      .field("emptySound", &WeaponAttackSystem::emptySound)
      .field("muzzleFlash", &WeaponAttackSystem::muzzleFlash)
      .field("cartridgeEjection", &WeaponAttackSystem::cartridgeEjection)
      .field("spreadSystem", &WeaponAttackSystem::spreadSystem);
}

}  // namespace zq::Strikeframe
