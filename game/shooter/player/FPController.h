// The shooter's first-person player: a character-controller body with the camera as a child.
// It reads the movement and look controls, walks, runs (straight ahead only) and follows
// slopes, jumps and falls under amplified gravity, climbs ladders (triggers tagged "Ladder"),
// hands over to swimming, pushes loose bodies it walks into, bobs the camera while walking and
// on landing, widens the view while running, and plays footstep, jump and landing sounds.
// It owns the movement modules and drives them; while lockMovement is set it does nothing.
//
// Speeds are in m / s, the step interval in metres of step cycle, gravity a multiple of the
// physics world's. Put the player on a layer of its own (the template uses 8): the ground query
// under it then skips its own capsule cheaply.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "game/shooter/player/FPClimb.h"
#include "game/shooter/player/FootstepSurface.h"
#include "game/shooter/player/NGCurveControlledBob.h"
#include "game/shooter/player/NGFOVKick.h"
#include "game/shooter/player/NGLerpControlledBob.h"
#include "game/shooter/player/NGMouseLook.h"
#include "game/shooter/player/PlayerModules.h"

namespace zq {
class AudioSource;
class RigidBody;
}  // namespace zq

namespace zq::Strikeframe {

class FPController : public Component {
 public:
  // ---- settings
  float m_WalkSpeed = 0.0f;  // overwritten every physics step (crouching or not)
  float m_RunSpeed = 0.0f;
  float m_RunstepLenghten = 0.0f;  // step-cycle factor while running
  float m_JumpSpeed = 0.0f;
  float m_StickToGroundForce = 0.0f;  // downward speed kept while grounded
  float m_GravityMultiplier = 0.0f;
  bool m_UseFovKick = false;
  bool m_UseHeadBob = false;
  float m_StepInterval = 0.0f;  // step cycle between footsteps; the head bob's base interval
  std::string m_JumpSound;
  std::string m_LandSound;
  Ref<Camera> m_Camera;
  NGMouseLook m_MouseLook;
  NGFOVKick m_FovKick;
  NGCurveControlledBob m_HeadBob;
  NGLerpControlledBob m_JumpBob;
  std::vector<FootstepSurface> surfaceList;
  FPSwimming m_FPSwimming;
  FPCrouch m_FPCrouch;
  FPTilts m_FPTilts;
  FPClimb m_FPClimb;
  FPGrab m_FPGrab;
  PickupWeapon m_PickUpWeapon;
  bool lockMovement = false;

  // ---- what others read
  bool IsWalking() const { return fpSpeed == m_WalkSpeed; }
  bool IsRunning() const { return fpSpeed == m_RunSpeed; }
  Camera* GetCamera() const { return m_Camera.get(); }
  CharacterController* FPCharacterController() const { return m_CharacterController.get(); }
  bool LockMovement() const { return lockMovement; }
  void SetLockMovement(bool locked) { lockMovement = locked; }
  FPSwimming& GetFPSwimming() { return m_FPSwimming; }
  FPCrouch& GetFPCrouch() { return m_FPCrouch; }
  FPTilts& GetFPTilts() { return m_FPTilts; }
  FPClimb& GetFPClimb() { return m_FPClimb; }
  FPGrab& GetFPGrab() { return m_FPGrab; }
  const std::vector<FootstepSurface>& SurfaceList() const { return surfaceList; }
  NGMouseLook& MouseLook() { return m_MouseLook; }
  /// The speed chosen in the last physics step (m / s).
  float speed() const { return fpSpeed; }
  /// A jump is asked for and waits for the ground.
  bool jumpRequested() const { return m_Jump; }
  bool jumping() const { return m_Jumping; }
  const glm::vec3& moveDirection() const { return m_MoveDir; }
  const glm::vec2& input() const { return m_Input; }

  void start() override;
  void update() override;
  void physicsStep() override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onCharacterHit(const CharacterHit& hit) override;

  static void describe(Describer<FPController>& d);

 private:
  float GetInput();
  void ProgressStepCycle(float speed);
  void UpdateCameraPosition(float speed);
  void PlayLandingSound();
  void PlayJumpSound();
  void PlayFootStepAudio();
  /// The walking speed plus the chosen speed, scaled when running: what the step cycle and
  /// the head bob advance with.
  float cycleSpeed(float speed) const;
  /// What the ground query looks at: every layer but the player's own, unless that is layer 0.
  LayerMask groundMask() const;

  bool m_IsWalking = true;
  float fpSpeed = 0.0f;
  bool m_Jump = false;
  float wasWalkSpeed = 0.0f;
  glm::vec2 m_Input{0.0f};
  glm::vec3 m_MoveDir{0.0f};
  Ref<CharacterController> m_CharacterController;
  CollisionFlags m_CollisionFlags = CollisionFlags::None;
  bool m_PreviouslyGrounded = false;
  glm::vec3 m_OriginalCameraPosition{0.0f};
  float m_StepCycle = 0.0f;
  float m_NextStep = 0.0f;
  bool m_Jumping = false;
  Ref<AudioSource> m_AudioSource;
  std::string m_ColliderMaterialName;
  Ref<RigidBody> m_Rigidbody;
};

}  // namespace zq::Strikeframe
