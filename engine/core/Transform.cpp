/*
 * Stores each pose relative to the parent and works out world values on demand by walking up the
 * parent chain, so moving a parent touches none of its children. World setters convert into the
 * parent's space and end in the local setters, which bump the version and may list the object in
 * the world's pose journal.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/internal/WorldInternals.h"

namespace zq {

void Transform::changed() {
  ++version_;
  noteChange();
}

void Transform::noteChange() {
  // An unwatched transform with children is still listed, because a watched descendant may have
  // moved with it. The journaled_ flag keeps an object from being listed twice.
  if (journaled_ || (watchers_ == 0 && children_.empty())) return;
  if (World* world = owner_->world()) WorldInternals::poseJournal(*world).add(*owner_);
}

glm::quat quatFromEuler(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  // The rightmost factor acts first, which gives the order Z, X, Y.
  return glm::normalize(qy * qx * qz);
}

float normaliseAngle(float degrees) {
  // fmod keeps the sign, so -90 becomes 270 here. 359.9996 snaps to 360 and then wraps to 0, which
  // is why the last test follows the rounding.
  float a = std::fmod(degrees, 360.0f);
  if (a < 0.0f) a += 360.0f;
  const float whole = std::round(a);
  if (std::fabs(a - whole) < 1e-3f) a = whole;
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

glm::vec3 eulerFromQuat(const glm::quat& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]; the rotation is Ry * Rx * Rz.
  const float m12 = m[2][1];
  // Rounding can push the value just past 1, where asin would give NaN.
  const float sx = std::clamp(-m12, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y;
  float z;
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // looking straight up or down: yaw and roll share an axis, keep roll at 0
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {normaliseAngle(glm::degrees(x)), normaliseAngle(glm::degrees(y)),
          normaliseAngle(glm::degrees(z))};
}

void Transform::setLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  changed();
}

void Transform::setLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
  changed();
}

void Transform::setLocalScale(const glm::vec3& s) {
  localScale_ = s;
  changed();
}

glm::vec3 Transform::localEulerAngles() const { return eulerFromQuat(localRotation_); }
void Transform::setLocalEulerAngles(const glm::vec3& d) { setLocalRotation(quatFromEuler(d)); }

glm::mat4 Transform::localToWorld() const {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  return parent_ ? parent_->localToWorld() * local : local;
}

glm::vec3 Transform::position() const {
  return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const glm::vec3& p) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

glm::quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::setRotation(const glm::quat& q) {
  // World rotation is parent * local, so the inverse of the parent's goes on the left.
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const { return eulerFromQuat(rotation()); }
void Transform::setEulerAngles(const glm::vec3& d) { setRotation(quatFromEuler(d)); }

glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

void Transform::rotate(const glm::vec3& degrees, Space space) {
  const glm::quat delta = quatFromEuler(degrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; multiplying on the left, as
    // below, turns about the world's.
    setLocalRotation(localRotation_ * delta);
  } else {
    setRotation(delta * rotation());
  }
}

void Transform::rotate(const glm::vec3& axis, float degrees, Space space) {
  if (glm::length(axis) == 0.0f) return;
  const glm::quat delta = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * delta);
  } else {
    setRotation(delta * rotation());
  }
}

void Transform::translate(const glm::vec3& delta, Space space) {
  // Self turns the delta by the world rotation but does not scale it.
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 f = target - position();
  if (glm::length(f) < 1e-6f) return;
  f = glm::normalize(f);
  glm::vec3 r = glm::cross(worldUp, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);  // forward parallel to up
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  // The columns are the images of the X, Y and Z axes, so forward ends up along f.
  setRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::setParent(Transform* newParent, bool keepWorldPose) {
  if (newParent == parent_ || newParent == this) return;
  // isChildOf counts a transform as its own child.
  if (newParent && newParent->isChildOf(*this)) return;  // would make a cycle
  // The world pose must be read before the parent changes, since it is computed through the
  // parent.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPose) {
    setPosition(worldPos);
    setRotation(worldRot);
    const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5.
    setLocalScale(worldScale / parentScale);
  }
  // Needed even when the local pose stays, because the new parent alone can move the object in the
  // world.
  changed();
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

}  // namespace zq
