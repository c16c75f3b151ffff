/*
 * Ties an object's own state to the scene and world around it. Parent links live in the transform,
 * so hierarchy walks go through it. Changes to the active flag or parent compare
 * activeInHierarchy() before and after, and the world hears only of a real difference; tag changes
 * go to the scene's index.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/internal/WorldInternals.h"

namespace zq {

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent()) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag flips, since refreshActive() can only see the new state. Under an
  // inactive parent both readings are false, so nothing is announced.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  refreshActive(wasActive);
}

void SceneObject::refreshActive(bool wasActive) {
  const bool nowActive = activeInHierarchy();
  if (wasActive == nowActive) return;
  if (World* w = world()) WorldInternals::objectActiveChanged(*w, *this, nowActive);
}

SceneObject* SceneObject::parent() const {
  Transform* p = transform_.parent();
  return p ? &p->object() : nullptr;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPose) {
  const bool wasActive = activeInHierarchy();
  transform_.setParent(parent ? &parent->transform() : nullptr, keepWorldPose);
  refreshActive(wasActive);
}

// Takes one name per pass: "Body/Wheel" matches "Body" among the children, then "Wheel" among that
// child's. The first child with a matching name is final, so a second "Body" is not tried. An
// empty path gives this object itself.
SceneObject* SceneObject::findChild(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (Transform* child : current->transform_.children()) {
      if (child->object().name() == part) {
        next = &child->object();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(current);
}

std::string SceneObject::path() const {
  std::string p = name_;
  for (const SceneObject* o = parent(); o; o = o->parent()) p = o->name() + "/" + p;
  return p;
}

void SceneObject::setTag(std::string tag) {
  const TagId before = tagId_;
  tag_ = std::move(tag);
  tagId_ = Tags::intern(tag_);
  // The index files objects by tag id, so the scene needs the old id to find the entry to move.
  if (scene_ && before != tagId_) scene_->retag(*this, before);
}

void SceneObject::setLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  transform_.noteChange();  // physics filters pairs by layer
}

World* SceneObject::world() const { return scene_ ? scene_->world() : nullptr; }

Component& SceneObject::attachComponent(std::unique_ptr<Component> component, std::uint32_t hookMask,
                                        const TypeDescription* type) {
  Component& c = *component;
  c.object_ = this;
  c.hookMask_ = hookMask;
  componentHooks_ |= hookMask;
  c.type_ = type;
  // The component is filled in and listed before the world hears of it, so code run by that call
  // can already reach its object and siblings.
  components_.push_back(std::move(component));
  if (World* w = world()) WorldInternals::componentAttached(*w, c);
  return c;
}

}  // namespace zq
