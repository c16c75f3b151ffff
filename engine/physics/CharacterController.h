// A capsule moved by the game with move(delta): it slides along walls, climbs steps up to
// stepOffset and slopes up to slopeLimit, keeps skinWidth from everything it touches and
// reports what it touched. It ignores gravity: the caller adds it to the move. It is a
// collider too: triggers see it, simulated bodies bounce off it, and queries hit it.
//
// Scene fields: "height" (m, end to end), "radius" (m), "center" ([x, y, z] local m),
// "slopeLimit" (degrees), "stepOffset" (m), "skinWidth" (m), "minMoveDistance" (m), "material".
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace zq {

class CharacterController;
class RigidBody;

/// One thing a move touched, delivered through onCharacterHit to the components of the
/// controller's object once the move is done.
struct CharacterHit {
  Ref<CharacterController> controller;
  Ref<Collider> collider;         // what was hit
  Ref<RigidBody> rigidbody;       // its body, empty when static
  glm::vec3 point{0.0f};          // world contact point (m)
  glm::vec3 normal{0.0f};         // unit surface normal, towards the controller
  glm::vec3 moveDirection{0.0f};  // unit direction the capsule was moving in
  float moveLength = 0.0f;        // how far the capsule travelled in that part of the move (m)

  SceneObject* object() const;
};

class CharacterController : public Collider {
 public:
  CharacterController() : Collider(ColliderShape::Character) {}

  /// Moves by `delta` (world m), sliding along what it meets. Returns the collision flags.
  CollisionFlags move(const glm::vec3& delta);

  /// The last move touched ground (something below within the slope limit counts as ground).
  bool isGrounded() const { return hasFlag(flags_, CollisionFlags::Below); }
  CollisionFlags collisionFlags() const { return flags_; }
  /// Distance actually moved by the last move over the frame or step it ran in (m / s).
  const glm::vec3& velocity() const { return velocity_; }

  /// End-to-end height including both caps (m); may change while the controller runs.
  float height() const { return height_; }
  void setHeight(float height);
  float radius() const { return radius_; }
  void setRadius(float radius);
  /// Capsule centre in local axes (m).
  void setCenter(const glm::vec3& center);
  /// Steepest slope the controller walks up (degrees from horizontal).
  float slopeLimit() const { return slopeLimit_; }
  void setSlopeLimit(float degrees) { slopeLimit_ = degrees; }
  /// Tallest step it climbs without jumping (m).
  float stepOffset() const { return stepOffset_; }
  void setStepOffset(float metres) { stepOffset_ = metres < 0.0f ? 0.0f : metres; }
  /// Gap kept between the capsule and what it touches (m).
  float skinWidth() const { return skinWidth_; }
  void setSkinWidth(float metres) { skinWidth_ = metres < 0.0f ? 0.0f : metres; }
  /// Moves shorter than this are not carried out (m).
  float minMoveDistance() const { return minMoveDistance_; }
  void setMinMoveDistance(float metres) { minMoveDistance_ = metres < 0.0f ? 0.0f : metres; }

  static void describe(Describer<CharacterController>& d);

 private:
  friend struct PhysicsWorldImpl;
  float height_ = 2.0f;
  float radius_ = 0.5f;
  float slopeLimit_ = 45.0f;
  float stepOffset_ = 0.3f;
  float skinWidth_ = 0.08f;
  float minMoveDistance_ = 0.001f;
  CollisionFlags flags_ = CollisionFlags::None;
  glm::vec3 velocity_{0.0f};
};

}  // namespace zq
