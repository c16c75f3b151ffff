#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/scene/SceneTemplate.h"

namespace zq {

Scene::~Scene() {
  // A lookup from a component going down with the scene finds nothing rather than a dead object.
  byTag_.clear();
  objects_.clear();
}

SceneObject& Scene::adopt(std::unique_ptr<SceneObject> object) {
  object->scene_ = this;
  object->heldBy_ = this;
  objects_.push_back(std::move(object));
  index(*objects_.back());
  return *objects_.back();
}

std::unique_ptr<SceneObject> Scene::release(SceneObject& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &object; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<SceneObject> owned = std::move(*it);
  objects_.erase(it);
  unindex(object, object.tagId());
  object.heldBy_ = nullptr;
  return owned;
}

const std::vector<SceneObject*>& Scene::withTag(TagId tag) const {
  static const std::vector<SceneObject*> none;
  return tag != kUntagged && tag < byTag_.size() ? byTag_[tag] : none;
}

void Scene::index(SceneObject& object) {
  const TagId tag = object.tagId();
  if (tag == kUntagged) return;  // most objects: never looked up by tag through the index
  if (tag >= byTag_.size()) byTag_.resize(tag + 1);
  byTag_[tag].push_back(&object);
}

void Scene::unindex(SceneObject& object, TagId tag) {
  if (tag == kUntagged || tag >= byTag_.size()) return;
  std::erase(byTag_[tag], &object);
}

void Scene::retag(SceneObject& object, TagId before) {
  // Only an object this scene holds; one released on its way elsewhere still names it.
  if (object.heldBy_ != this) return;
  unindex(object, before);
  index(object);
}

std::vector<SceneObject*> Scene::roots() const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_) {
    if (!o->parent()) out.push_back(o.get());
  }
  return out;
}

const SceneTemplate* Scene::findTemplate(std::string_view name) const {
  for (const auto& t : templates_) {
    if (t->name == name) return t.get();
  }
  return nullptr;
}

}  // namespace zq
