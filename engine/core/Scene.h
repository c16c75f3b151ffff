// A loaded scene: its name, build index and the objects it owns. The world holds the active
// scene and one scene of objects kept across scene loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace zq {

class World;
struct SceneTemplate;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  World* world() const { return world_; }

  /// Takes ownership of a new object (with its parent already set, or as a root).
  SceneObject& adopt(std::unique_ptr<SceneObject> object);
  /// Gives up ownership of one object (moving it to another scene, or destroying it).
  std::unique_ptr<SceneObject> release(SceneObject& object);
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
  std::vector<SceneObject*> roots() const;
  /// The objects carrying `tag` (active or not), in the order they got it; none for kUntagged,
  /// which is not indexed.
  const std::vector<SceneObject*>& withTag(TagId tag) const;

  /// Templates this scene's data defined, by name, for run-time instantiation.
  const SceneTemplate* findTemplate(std::string_view name) const;
  void addTemplate(std::shared_ptr<const SceneTemplate> t) { templates_.push_back(std::move(t)); }
  const std::vector<std::shared_ptr<const SceneTemplate>>& templates() const { return templates_; }

 private:
  friend class World;
  friend class SceneObject;
  /// An object of this scene changed its tag from `before` (SceneObject::setTag).
  void retag(SceneObject& object, TagId before);
  void index(SceneObject& object);
  void unindex(SceneObject& object, TagId tag);

  std::string name_;
  int buildIndex_;
  World* world_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<std::shared_ptr<const SceneTemplate>> templates_;
  std::vector<std::vector<SceneObject*>> byTag_;  // by TagId
};

}  // namespace zq
