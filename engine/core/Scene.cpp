#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/scene/SceneTemplate.h"

namespace zq {

Scene::~Scene() = default;

SceneObject& Scene::adopt(std::unique_ptr<SceneObject> object) {
  object->scene_ = this;
  objects_.push_back(std::move(object));
  return *objects_.back();
}

std::unique_ptr<SceneObject> Scene::release(SceneObject& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &object; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<SceneObject> owned = std::move(*it);
  objects_.erase(it);
  return owned;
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
