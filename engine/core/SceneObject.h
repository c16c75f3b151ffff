// A named object in a scene: tag, layer, active flag, a transform, components, and a place in
// the parent/child tree. Scenes own their objects; destroy them through the World.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Hooks.h"
#include "engine/core/Object.h"
#include "engine/core/Tags.h"
#include "engine/core/Transform.h"

namespace zq {

class Scene;
class World;

class SceneObject : public Object {
 public:
  explicit SceneObject(std::string name = "Object");
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  /// The tag as a number (Tags.h): comparing two is one integer compare.
  TagId tagId() const { return tagId_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  bool compareTag(TagId tag) const { return tagId_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);

  /// The object's own flag.
  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every ancestor active: the object takes part in the frame.
  bool activeInHierarchy() const;
  /// Turns the object on or off; components get onEnable/onDisable, routines stop on off.
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  SceneObject* parent() const;
  void setParent(SceneObject* parent, bool keepWorldPose = true);
  /// A descendant by slash-separated path of names ("Body/Wheel"), or nullptr.
  SceneObject* findChild(std::string_view path) const;
  /// "Root/Child/This", for messages.
  std::string path() const;

  Scene* scene() const { return scene_; }
  World* world() const;
  /// Destroy requested; the object goes at the end of the frame.
  bool destroyRequested() const { return destroyRequested_; }

  /// Adds a component of type T; in a running world it wakes at once and starts before its
  /// first update.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attachComponent(std::move(component), hookMaskOf<T>(), nullptr);
    return ref;
  }
  Component& attachComponent(std::unique_ptr<Component> component, std::uint32_t hookMask,
                             const struct TypeDescription* type);

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  void getComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
  }
  /// First T on this object or a descendant (inactive ones too when includeInactive).
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (T* t = child->object().getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    getComponents<T>(out);
    for (Transform* child : transform_.children()) child->object().getComponentsInChildren<T>(out, includeInactive);
  }
  /// First T on this object or an ancestor.
  template <class T>
  T* getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent()) {
      if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Every hook (Hooks.h) some component of this object overrides; a removed component's bits
  /// may stay, so a set bit means "look at the components".
  std::uint32_t componentHooks() const { return componentHooks_; }

 private:
  friend class World;
  friend class Scene;
  void refreshActive(bool wasActive);

  std::string name_;
  std::string tag_ = "Untagged";
  TagId tagId_ = kUntagged;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint32_t componentHooks_ = 0;
  Scene* scene_ = nullptr;
  Scene* heldBy_ = nullptr;  // the scene that owns it now (scene_ outlives a release)
  const struct SceneTemplate* spawnedFrom_ = nullptr;  // the template World::instantiate copied
};

}  // namespace zq
