// Collider shapes for the simulation, with the object's scale baked in, and the checks that
// keep a bad size out of Bullet.
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace zq {
namespace {

// Upper limit for a box's margin. buildShape and resizeInPlace must cap it the same way, or a
// resized box would differ from a newly built one.
constexpr float kDefaultMargin = 0.04f;

// Bullet's capsule with a setter, so a character can crouch without a new shape each frame.
class ResizableCapsule : public btCapsuleShape {
 public:
  ResizableCapsule(float radius, float cylinderHeight) : btCapsuleShape(radius, cylinderHeight) {}
  // Writes the capsule's stored dimensions for the Y axis: radius 0.3 and cylinder 1.2 become
  // (0.3, 0.6, 0.3). The world's bounds are not refreshed here; resizeCharacter does that.
  void resize(float radius, float cylinderHeight) {
    m_implicitShapeDimensions.setValue(radius, 0.5f * cylinderHeight, radius);
    m_collisionMargin = radius;  // a capsule is all margin
  }
};

std::string show(const glm::vec3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

// False for zero, negative, infinite and NaN values alike.
bool positive(float v) { return std::isfinite(v) && v > 0.0f; }

float maxOf(const glm::vec3& v) { return std::max(v.x, std::max(v.y, v.z)); }

// Radius and cylinder length of a capsule along `axis`, scaled.
void capsuleSize(float radius, float height, int axis, const glm::vec3& scale, float& r, float& cylinder) {
  const int a1 = (axis + 1) % 3;
  const int a2 = (axis + 2) % 3;
  // The height includes both round ends, and the scale must be absolute. For radius 0.5, height 2,
  // axis 1 and scale (1, 2, 3), r is 0.5 * 3 = 1.5 and the cylinder is 4 - 3 = 1. If the ends take
  // up the whole height, the cylinder is 0 and a sphere remains.
  r = radius * std::max(scale[a1], scale[a2]);
  cylinder = std::max(0.0f, height * scale[axis] - 2.0f * r);
}

}  // namespace

// Returns null both for a logged problem and for a mesh collider without data. Because the scale
// is baked in, a later change of scale needs a resize or a new shape.
std::unique_ptr<PhysicsShape> PhysicsWorldImpl::buildShape(Collider& c) {
  const Transform& t = c.object().transform();
  const glm::vec3 scale = t.lossyScale();
  const glm::vec3 s = glm::abs(scale);
  auto out = std::make_unique<PhysicsShape>();
  // Kept with its sign, since later checks compare it with the object's current scale. The offset
  // uses the sign too: centre 1 at scale -2 lands at -2, while sizes use the absolute scale.
  out->scale = scale;
  out->offset = c.center_ * scale;
  std::string problem;
  if (!isFinite(c.center_)) problem = "center " + show(c.center_) + " is not a finite position";
  if (problem.empty() && !(positive(s.x) && positive(s.y) && positive(s.z))) {
    problem = "the object's scale " + show(scale) + " flattens it";
  }

  if (problem.empty()) {
    switch (c.shape()) {
      case ColliderShape::Box: {
        const glm::vec3& size = static_cast<BoxCollider&>(c).size();
        if (!positive(size.x) || !positive(size.y) || !positive(size.z)) {
          problem = "size " + show(size) + " must be above 0 on every axis";
          break;
        }
        const glm::vec3 half = 0.5f * size * s;
        auto box = std::make_unique<btBoxShape>(toBt(half));
        // The margin lies inside a box: keep it smaller than a thin box.
        box->setMargin(std::min(kDefaultMargin, 0.5f * std::min(half.x, std::min(half.y, half.z))));
        out->shape = std::move(box);
        break;
      }
      case ColliderShape::Sphere: {
        const float radius = static_cast<SphereCollider&>(c).radius();
        if (!positive(radius)) {
          problem = fmt::format("radius {} must be above 0", radius);
          break;
        }
        // A Bullet sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1,
        // 2, 1) becomes 1.
        out->shape = std::make_unique<btSphereShape>(radius * maxOf(s));
        break;
      }
      case ColliderShape::Capsule: {
        const auto& cap = static_cast<CapsuleCollider&>(c);
        if (!positive(cap.radius())) {
          problem = fmt::format("radius {} must be above 0", cap.radius());
        } else if (!std::isfinite(cap.height()) || cap.height() < 0.0f) {
          problem = fmt::format("height {} must not be negative", cap.height());
        } else if (cap.direction() < 0 || cap.direction() > 2) {
          problem = fmt::format("direction {} must be 0 (X), 1 (Y) or 2 (Z)", cap.direction());
        }
        // Must leave before capsuleSize, which uses the direction as an index into the scale.
        if (!problem.empty()) break;
        float r = 0.0f;
        float cylinder = 0.0f;
        capsuleSize(cap.radius(), cap.height(), cap.direction(), s, r, cylinder);
        if (cap.direction() == 0) {
          out->shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
        } else if (cap.direction() == 1) {
          out->shape = std::make_unique<btCapsuleShape>(r, cylinder);
        } else {
          out->shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        }
        break;
      }
      case ColliderShape::Character: {
        const auto& cc = static_cast<CharacterController&>(c);
        if (!positive(cc.radius())) {
          problem = fmt::format("radius {} must be above 0", cc.radius());
        } else if (!std::isfinite(cc.height()) || cc.height() < 0.0f) {
          problem = fmt::format("height {} must not be negative", cc.height());
        }
        if (!problem.empty()) break;
        float r = 0.0f;
        float cylinder = 0.0f;
        capsuleSize(cc.radius(), cc.height(), 1, s, r, cylinder);
        // resizeCharacter casts a character's shape to ResizableCapsule, so no other type may be
        // made here.
        out->shape = std::make_unique<ResizableCapsule>(r, cylinder);
        break;
      }
      case ColliderShape::Mesh: {
        const auto& mesh = static_cast<MeshCollider&>(c);
        const auto& v = mesh.vertices();
        const auto& idx = mesh.indices();
        if (v.empty() && idx.empty()) return nullptr;  // no mesh given yet: nothing to collide with
        if (idx.empty() || idx.size() % 3 != 0) {
          problem =
              fmt::format("it needs three indices per triangle and at least one triangle, got {} indices", idx.size());
          break;
        }
        for (std::size_t i = 0; i < v.size() && problem.empty(); ++i) {
          if (!isFinite(v[i])) problem = fmt::format("vertex {} is not a finite position", i);
        }
        // The triangle loop below reads vertices without bounds checks and relies on this pass. It
        // stops at the first bad index, so one message is logged.
        for (std::size_t i = 0; i < idx.size() && problem.empty(); ++i) {
          if (idx[i] < 0 || static_cast<std::size_t>(idx[i]) >= v.size()) {
            problem = fmt::format("index {} is {}, outside the {} vertices", i, idx[i], v.size());
          }
        }
        if (!problem.empty()) break;
        out->mesh = std::make_unique<btTriangleMesh>(true, false);
        for (std::size_t i = 0; i < idx.size(); i += 3) {
          // The signed scale mirrors the mesh on a negative axis. The last argument turns off
          // Bullet's search for duplicate vertices.
          out->mesh->addTriangle(toBt(v[static_cast<std::size_t>(idx[i])] * scale),
                                 toBt(v[static_cast<std::size_t>(idx[i + 1])] * scale),
                                 toBt(v[static_cast<std::size_t>(idx[i + 2])] * scale), false);
        }
        // The shape refers to the triangle mesh without copying it, so PhysicsShape holds both and
        // the mesh must outlive the shape.
        out->shape = std::make_unique<btBvhTriangleMeshShape>(out->mesh.get(), true);
        break;
      }
    }
  }
  if (!problem.empty()) {
    Log::error("{}: {}; it takes no part in physics", describe(c), problem);
    return nullptr;
  }
  return out;
}

// Changes a sphere or box without replacing the shape object, so cached pairs stay usable. Each
// check comes before the first write: false leaves the old shape untouched, and colliderReshaped
// then builds a new one, which also logs a bad size.
bool PhysicsWorldImpl::resizeInPlace(Collider& c) {
  PhysicsShape* shape = c.physicsShape_.get();
  if (!shape || !isFinite(c.center_)) return false;
  const glm::vec3 scale = c.object().transform().lossyScale();
  const glm::vec3 s = glm::abs(scale);
  if (!(positive(s.x) && positive(s.y) && positive(s.z))) return false;
  if (c.shape() == ColliderShape::Sphere) {
    const float radius = static_cast<SphereCollider&>(c).radius();
    if (!positive(radius)) return false;
    static_cast<btSphereShape*>(shape->shape.get())->setUnscaledRadius(radius * maxOf(s));
  } else if (c.shape() == ColliderShape::Box) {
    const glm::vec3& size = static_cast<BoxCollider&>(c).size();
    if (!positive(size.x) || !positive(size.y) || !positive(size.z)) return false;
    const glm::vec3 half = 0.5f * size * s;
    // Half extents (1, 0.02, 1) give min(0.04, 0.5 * 0.02) = 0.01.
    const float margin = std::min(kDefaultMargin, 0.5f * std::min(half.x, std::min(half.y, half.z)));
    auto* box = static_cast<btBoxShape*>(shape->shape.get());
    // The margin goes first because btBoxShape::setMargin adjusts the stored dimensions itself;
    // set afterwards, it would alter the new size. A half extent of 1 with margin 0.04 is stored
    // as 0.96.
    box->setMargin(margin);
    box->setImplicitShapeDimensions(toBt(half) - btVector3(margin, margin, margin));  // the margin lies inside
  } else {
    return false;
  }
  shape->scale = scale;
  shape->offset = c.center_ * scale;
  return true;
}

// Gives the character's capsule a new size while keeping its shape and pairs. On false,
// colliderReshaped goes on to build the shape anew.
bool PhysicsWorldImpl::resizeCharacter(CharacterController& cc) {
  PhysicsShape* shape = cc.physicsShape_.get();
  if (!shape || !positive(cc.radius()) || !std::isfinite(cc.height()) || cc.height() < 0.0f || !isFinite(cc.center_)) {
    return false;
  }
  shape->scale = cc.object().transform().lossyScale();
  const glm::vec3 s = glm::abs(shape->scale);
  if (!(positive(s.x) && positive(s.y) && positive(s.z))) return false;
  float r = 0.0f;
  float cylinder = 0.0f;
  capsuleSize(cc.radius(), cc.height(), 1, s, r, cylinder);
  static_cast<ResizableCapsule*>(shape->shape.get())->resize(r, cylinder);
  shape->offset = cc.center_ * shape->scale;
  // Without an actor only the shape changes. With one, the object moves as well, because the
  // scaled centre may have shifted.
  if (PhysicsActor* a = cc.actor_) {
    a->offset.setOrigin(toBt(shape->offset));
    a->object->setWorldTransform(objectPose(cc.object()) * a->offset);
    // Refreshed at once so that queries made before the next step find the new size. An actor
    // still waiting to join gets its pose and bounds in insertPending.
    if (a->inBroadphase()) dynamics->updateSingleAabb(a->object.get());
  }
  return true;
}

}  // namespace zq
