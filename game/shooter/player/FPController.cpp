/*
 * Turns input into player movement in two beats. update() turns the view, runs the modules,
 * latches a jump press and makes the climbing move; physicsStep() picks a speed, builds m_MoveDir,
 * moves the controller, then advances the footsteps and head bob. They share m_Jump, m_Jumping,
 * m_IsWalking and the vertical part of m_MoveDir, while the trigger callbacks switch the ladder
 * state that both read. start() has to run first, because it fills the references and initialises
 * the modules.
 */
#include "game/shooter/player/FPController.h"

#include <glm/gtx/norm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchControls.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/shooter/input/UInput.h"
#include "game/shooter/inventory/PlayerInventory.h"
#include "game/shooter/player/FootstepsSoundSystem.h"
#include "game/shooter/utility/Marking.h"

namespace zq::Strikeframe {
namespace {

// Moves slower than this count as no move at all (the engine's normalise threshold).
constexpr float kTinyVector = 1e-5f;

glm::vec3 normalisedOrZero(const glm::vec3& v) {
  // Dividing by a length near zero would give NaN or a wild direction, so standing still yields a
  // zero vector instead.
  const float len = glm::length(v);
  return len > kTinyVector ? v / len : glm::vec3(0.0f);
}

}  // namespace

void FPController::start() {
  // Saved before the first GetInput(), which overwrites m_WalkSpeed with the crouching or the
  // standing speed.
  wasWalkSpeed = m_WalkSpeed;
  SceneObject& self = object();
  m_CharacterController = self.getComponent<CharacterController>();
  m_AudioSource = self.getComponent<AudioSource>();
  m_Rigidbody = self.getComponent<RigidBody>();
  if (!m_CharacterController) {
    Log::error("FPController on '{}': no CharacterController on the object; the player cannot move", self.path());
  }
  Camera* camera = m_Camera.get();
  SceneObject* cameraObject = camera ? &camera->object() : nullptr;
  // The camera's resting place has to be read before m_FPTilts.Init() receives it below;
  // UpdateCameraPosition() also measures its height from it.
  if (cameraObject) m_OriginalCameraPosition = cameraObject->transform().localPosition();
  m_FovKick.Setup(world(), camera);
  if (cameraObject) m_HeadBob.Setup(world(), cameraObject->transform(), m_StepInterval);
  m_StepCycle = 0.0f;
  m_NextStep = m_StepCycle;
  m_Jumping = false;
  if (cameraObject) m_MouseLook.Init(transform(), cameraObject->transform());

  CharacterController* cc = m_CharacterController.get();
  m_FPSwimming.Init(cameraObject, cc, nullptr, m_AudioSource.get());
  m_FPCrouch.Init(self, cc);
  m_FPTilts.Init(m_MouseLook, cameraObject, m_OriginalCameraPosition);
  m_FPClimb.Init(self, cameraObject, cc, m_AudioSource.get());
  auto* inventory = self.getComponent<PlayerInventory>();
  m_FPGrab.Init(cameraObject, inventory);
  m_PickUpWeapon.Init(self, inventory);
}

// ---------------------------------------------------------------- every frame

void FPController::update() {
  // Without a controller, or while locked, the whole frame is skipped: no look, no modules and no
  // jump latch.
  CharacterController* cc = m_CharacterController.get();
  if (lockMovement || !cc) return;
  if (Camera* camera = m_Camera.get()) {
    m_MouseLook.LookRotation(transform(), camera->transform(), world().time().deltaTime(), TouchControls::of(world()));
  }
  m_FPGrab.Grabbing();
  m_PickUpWeapon.NotePress();
  m_FPCrouch.UpdateCrouch();
  m_FPTilts.UpdateTilts();
  m_FPSwimming.Swimming();

  const bool onLadder = m_FPClimb.onLadder;
  // The press is latched because a button-down lasts one frame and a physics step may not fall in
  // it. Only a grounded step clears the latch, so a press in mid-air jumps on landing.
  if (!m_Jump && !onLadder && !m_FPSwimming.isSwim) m_Jump = UInput::GetButtonDown("Jump");

  const bool grounded = cc->isGrounded();
  // True on the one frame where the ground returns. m_PreviouslyGrounded starts false, so the
  // first contact after the level starts counts as a landing too.
  if (!m_PreviouslyGrounded && grounded && !m_FPCrouch.IsCrouch() && !m_FPSwimming.isSwim) {
    startRoutine(m_JumpBob.DoBobCycle(world().time()));
    PlayLandingSound();
    m_MoveDir.y = 0.0f;
    m_Jumping = false;
  }
  // Walking off an edge: the downward speed that held the player to the ground is dropped, so the
  // fall starts from rest. With m_StickToGroundForce at 10 it would otherwise start at 10 m/s. A
  // jump is excluded, as it needs its upward speed.
  if (!grounded && !m_Jumping && m_PreviouslyGrounded && !onLadder) m_MoveDir.y = 0.0f;
  m_PreviouslyGrounded = grounded;

  if (onLadder) {
    stopAllRoutines();
    startRoutine(m_IsWalking ? m_FovKick.FOVKickDown() : m_FovKick.FOVKickUp());
  }
  if (RigidBody* body = m_Rigidbody.get()) {
    body->setUseGravity(!onLadder);
    body->setKinematic(true);
  }
  // Climbing moves the controller here, once a frame; physicsStep() leaves out its own move while
  // onLadder is set, so the two never add up.
  m_FPClimb.Climbing(m_ColliderMaterialName, world().time());
}

// ---------------------------------------------------------------- every physics step

float FPController::GetInput() {
  // Samples the axes and buttons, leaves the results in m_Input, m_IsWalking, m_WalkSpeed and
  // fpSpeed, and returns the chosen speed.
  const float h = UInput::GetAxis("Horizontal");
  const float v = UInput::GetAxis("Vertical");
  const bool wasWalking = m_IsWalking;
  m_IsWalking = !UInput::GetButton("Run");
  const bool crouching = m_FPCrouch.IsCrouch();
  // Taken from the saved value each step, so the crouching speed does not stick after standing up.
  m_WalkSpeed = crouching ? m_FPCrouch.speed : wasWalkSpeed;
  // Running is for straight ahead: not sideways, backwards, crouched or looking down the sight.
  const bool runs = !m_IsWalking && v >= 0.0f && h == 0.0f && !crouching && !UInput::GetButton("Sight");
  const float speed = runs ? m_RunSpeed : m_WalkSpeed;
  fpSpeed = speed;
  m_Input = glm::vec2(h, v);
  // Shortens a diagonal push of (1, 1) to about (0.71, 0.71); a half push of (0.5, 0) is left as
  // it is.
  if (glm::length2(m_Input) > 1.0f) m_Input = glm::normalize(m_Input);

  const CharacterController* cc = m_CharacterController.get();
  if (m_IsWalking != wasWalking && m_UseFovKick && cc && glm::length2(cc->velocity()) > 0.0f) {
    // A kick still running would work against the new one on the same camera, so routines stop
    // before the next starts.
    stopAllRoutines();
    startRoutine(!m_IsWalking ? m_FovKick.FOVKickUp() : m_FovKick.FOVKickDown());
  }
  return speed;
}

void FPController::physicsStep() {
  CharacterController* cc = m_CharacterController.get();
  if (lockMovement || !cc) return;
  m_PickUpWeapon.Handler();
  const float speed = GetInput();
  const float dt = world().time().deltaTime();

  if (!m_FPClimb.onLadder && !m_FPSwimming.isSwim) {
    const Transform& t = transform();
    glm::vec3 desired = t.forward() * m_Input.y + t.right() * m_Input.x;
    // Follow the slope under the player.
    if (PhysicsWorld* physics = world().service<PhysicsWorld>()) {
      RaycastHit hit;
      if (physics->sphereCast(t.position(), cc->radius(), glm::vec3(0.0f, -1.0f, 0.0f), hit, cc->height() / 2.0f,
                              groundMask(), TriggerQuery::Ignore)) {
        // Removes the part pointing into the slope, leaving a direction along the surface. On a 45
        // degree rise, forward (0, 0, 1) becomes (0, 0.5, 0.5), then (0, 0.71, 0.71) once
        // normalised; only x and z are used, so a speed of 5 gives about 3.5 m/s horizontally.
        // With no hit the direction stays level.
        desired -= hit.normal * glm::dot(desired, hit.normal);
      }
      desired = normalisedOrZero(desired);
      m_MoveDir.x = desired.x * speed;
      m_MoveDir.z = desired.z * speed;
      if (cc->isGrounded()) {
        // Replaces whatever fall speed had built up and presses the player down, which keeps
        // contact when walking downhill.
        m_MoveDir.y = -m_StickToGroundForce;
        if (m_Jump) {
          m_MoveDir.y = m_JumpSpeed;
          PlayJumpSound();
          m_Jump = false;
          m_Jumping = true;
        }
      } else {
        // Fall speed builds up from step to step: gravity of 9.81 with a multiplier of 2 adds
        // about 0.39 m/s in a 0.02 s step. The x and z parts are set afresh above, so they do not
        // accumulate.
        m_MoveDir += physics->gravity() * m_GravityMultiplier * dt;
      }
    }
    m_CollisionFlags = cc->move(m_MoveDir * dt);
    ProgressStepCycle(speed);
  }
  UpdateCameraPosition(speed);
}

LayerMask FPController::groundMask() const {
  // The sphere starts inside the player's own capsule, which the cast skips only after a costly
  // penetration test; a player on a layer of its own leaves that layer out (8 times cheaper).
  const int layer = object().layer();
  // On layer 8, for example, only that layer's bit is cleared from the mask.
  return layer == 0 ? kAllLayers : kAllLayers & ~layerBit(layer);
}

float FPController::cycleSpeed(float speed) const {
  const CharacterController* cc = m_CharacterController.get();
  // Moving at 5 m/s with a chosen speed of 5 gives 10 per second while walking, so a step interval
  // of 5 puts footsteps about half a second apart.
  return (cc ? glm::length(cc->velocity()) : 0.0f) + speed * (m_IsWalking ? 1.0f : m_RunstepLenghten);
}

void FPController::ProgressStepCycle(float speed) {
  // Not checked for null: physicsStep() has already done so before calling.
  const CharacterController* cc = m_CharacterController.get();
  if (glm::length2(cc->velocity()) > 0.0f && (m_Input.x != 0.0f || m_Input.y != 0.0f)) {
    m_StepCycle += cycleSpeed(speed) * world().time().deltaTime();
  }
  // The comparison is strict and both values start at 0, so no step sounds until the player first
  // moves, and then one is due at once.
  if (!(m_StepCycle > m_NextStep)) return;
  m_NextStep = m_StepCycle + m_StepInterval;
  PlayFootStepAudio();
}

void FPController::PlayFootStepAudio() {
  const CharacterController* cc = m_CharacterController.get();
  if (!cc || !cc->isGrounded()) return;
  FootstepsSoundSystem::Play(surfaceList, transform(), m_AudioSource.get());
}

void FPController::UpdateCameraPosition(float speed) {
  Camera* camera = m_Camera.get();
  const CharacterController* cc = m_CharacterController.get();
  if (!m_UseHeadBob || !camera) return;
  Transform& cam = camera->transform();
  glm::vec3 position;
  if (glm::length(cc->velocity()) > 0.0f && cc->isGrounded()) {
    position = m_HeadBob.DoHeadBob(cycleSpeed(speed), world().time().deltaTime());
    position.y -= m_JumpBob.Offset();
  } else {
    // Standing or airborne, x and z stay where they are and only the height returns to rest, less
    // the landing bob.
    position = cam.localPosition();
    position.y = m_OriginalCameraPosition.y - m_JumpBob.Offset();
  }
  cam.setLocalPosition(position);
}

void FPController::PlayLandingSound() {
  if (AudioSource* source = m_AudioSource.get()) {
    // The climbing and swimming modules hold this same source, so the clip is set again before
    // each play.
    source->clip = m_LandSound;
    if (!source->clip.empty()) source->play();
  }
  // Puts the next footstep half a unit of step cycle away, so it does not sound on top of the
  // landing.
  m_NextStep = m_StepCycle + 0.5f;
}

void FPController::PlayJumpSound() {
  if (AudioSource* source = m_AudioSource.get()) {
    source->clip = m_JumpSound;
    if (!source->clip.empty()) source->play();
  }
}

// ---------------------------------------------------------------- contacts

void FPController::onCharacterHit(const CharacterHit& hit) {
  // Standing on something is no push; only what the player walks into moves.
  const CharacterController* cc = m_CharacterController.get();
  // Equality matters: ground contact alone is ignored, but ground and wall together still push.
  if (!cc || cc->collisionFlags() == CollisionFlags::Below) return;
  RigidBody* body = hit.rigidbody.get();
  if (!body || body->isKinematic()) return;
  // The push grows with the player's speed: at 5 m/s the impulse is 0.5, which gives a 1 kg body
  // 0.5 m/s. Applied at the contact point, it can also spin the body.
  body->addForceAtPosition(cc->velocity() * 0.1f, hit.point, ForceMode::Impulse);
}

void FPController::onTriggerStay(Collider& other) {
  if (!other.object().compareTag("Ladder")) return;
  // Off after a jump from the ladder and on again when the trigger is left, so the player can drop
  // through the trigger without being caught.
  if (m_FPClimb.useLadder) {
    // Putting the weapon away for the climb (useWeapon off) comes with the inventory.
    m_FPClimb.onLadder = true;
  }
  m_ColliderMaterialName = other.hasSharedMaterial() ? other.material().name : std::string();
}

void FPController::onTriggerExit(Collider& other) {
  if (other.object().compareTag("Ladder")) {
    m_FPClimb.onLadder = false;
    m_FPClimb.useLadder = true;
  }
  const auto* mark = other.object().getComponent<Utility::Marking>();
  // Swimming ends on leaving a Water mark, but begins on an EnterWater mark, which
  // FPSwimming::Swimming() looks for.
  if (mark && mark->CompareMark(Utility::MarkItem::Water)) m_FPSwimming.SetSwim(false);
}

void FPController::describe(Describer<FPController>& d) {
  // Settings and modules only; running state such as m_MoveDir or m_StepCycle is not registered
  // and starts from its defaults.
  d.field("m_WalkSpeed", &FPController::m_WalkSpeed)
      .field("m_RunSpeed", &FPController::m_RunSpeed)
      .field("m_RunstepLenghten", &FPController::m_RunstepLenghten)
      .field("m_JumpSpeed", &FPController::m_JumpSpeed)
      .field("m_StickToGroundForce", &FPController::m_StickToGroundForce)
      .field("m_GravityMultiplier", &FPController::m_GravityMultiplier)
      .field("m_UseFovKick", &FPController::m_UseFovKick)
      .field("m_UseHeadBob", &FPController::m_UseHeadBob)
      .field("m_StepInterval", &FPController::m_StepInterval)
      .field("m_JumpSound", &FPController::m_JumpSound)
      .field("m_LandSound", &FPController::m_LandSound)
      .field("m_Camera", &FPController::m_Camera)
      .required()
      .field("m_MouseLook", &FPController::m_MouseLook)
      .field("m_FovKick", &FPController::m_FovKick)
      .field("m_HeadBob", &FPController::m_HeadBob)
      .field("m_JumpBob", &FPController::m_JumpBob)
      .field("surfaceList", &FPController::surfaceList)
      .field("m_FPSwimming", &FPController::m_FPSwimming)
      .field("m_FPCrouch", &FPController::m_FPCrouch)
      .field("m_FPTilts", &FPController::m_FPTilts)
      .field("m_FPClimb", &FPController::m_FPClimb)
      .field("m_FPGrab", &FPController::m_FPGrab)
      .field("m_PickUpWeapon", &FPController::m_PickUpWeapon)
      .field("lockMovement", &FPController::lockMovement);
}

}  // namespace zq::Strikeframe
