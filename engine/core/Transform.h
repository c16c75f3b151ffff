// Position, rotation and scale of a scene object relative to its parent, and the parent/child
// tree itself. Axes: +X right, +Y up, +Z forward; Euler angles in degrees applied Z, then X,
// then Y (roll, pitch, yaw), read back normalised to [0, 360).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zq {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& object() const { return *owner_; }

  // Local pose (relative to the parent).
  const glm::vec3& localPosition() const { return localPosition_; }
  void setLocalPosition(const glm::vec3& p);
  const glm::quat& localRotation() const { return localRotation_; }
  void setLocalRotation(const glm::quat& q);
  const glm::vec3& localScale() const { return localScale_; }
  void setLocalScale(const glm::vec3& s);
  /// Local rotation as Euler angles (degrees, each in [0, 360)).
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(const glm::vec3& degrees);

  // World pose.
  glm::vec3 position() const;
  void setPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void setRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void setEulerAngles(const glm::vec3& degrees);
  /// World scale, ignoring any skew a rotated parent adds.
  glm::vec3 lossyScale() const;

  glm::mat4 localToWorld() const;
  glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  glm::vec3 transformPoint(const glm::vec3& local) const;
  glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 transformDirection(const glm::vec3& local) const { return rotation() * local; }
  glm::vec3 inverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
  }

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  enum class Space { Self, World };
  /// Rotate by Euler angles (degrees) about the object's own axes or the world axes.
  void rotate(const glm::vec3& degrees, Space space = Space::Self);
  void rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
  void translate(const glm::vec3& delta, Space space = Space::Self);
  /// Turn so that forward points at `target` with up as close to `worldUp` as possible.
  void lookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

  // Hierarchy.
  Transform* parent() const { return parent_; }
  /// Re-parent; with keepWorldPose the world pose stays, else the local pose stays.
  void setParent(Transform* newParent, bool keepWorldPose = true);
  const std::vector<Transform*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Transform* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  bool isChildOf(const Transform& ancestor) const;
  Transform& root();

  /// Bumped whenever this transform's local pose changes (physics compares it).
  std::uint32_t version() const { return version_; }

  /// A watched transform lists its object in the world's pose journal when its world pose may
  /// have changed (see PoseJournal.h). Counted: each watch() needs one unwatch().
  void watch() { ++watchers_; }
  void unwatch() {
    if (watchers_ > 0) --watchers_;
  }
  bool watched() const { return watchers_ > 0; }

 private:
  friend class PoseJournal;
  friend class SceneObject;
  /// The local pose or the parent changed.
  void changed();
  /// Lists the object in the pose journal when someone may need to hear of it.
  void noteChange();

  SceneObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  std::uint32_t version_ = 0;
  std::uint32_t watchers_ = 0;
  bool journaled_ = false;  // listed in the pose journal and not yet taken
};

/// Euler conversions in the engine's convention (degrees; Z, then X, then Y).
glm::quat quatFromEuler(const glm::vec3& degrees);
glm::vec3 eulerFromQuat(const glm::quat& q);
/// An angle in degrees brought into [0, 360); values within 1e-3 of a whole degree snap to it.
float normaliseAngle(float degrees);

}  // namespace zq
