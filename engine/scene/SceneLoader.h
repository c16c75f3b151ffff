// Builds scenes from their JSON description. A scene file holds "objects" (a tree) and
// optional "templates"; objects name components registered with ComponentRegistry and set
// their fields; references name other objects by "id". Any problem fails the whole load with
// a message naming the file, the object path and the field; nothing half-built escapes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/SceneTemplate.h"

namespace zq {

class SceneLoader {
 public:
  /// Finds a template shared by all scenes (content/templates), or nullptr.
  using TemplateLookup = std::function<const SceneTemplate*(std::string_view)>;

  struct Result {
    std::unique_ptr<Scene> scene;  // null when errors is not empty
    std::vector<LoadError> errors;
  };

  /// Builds a scene detached from any world. With collectAll the loader goes on after a
  /// problem to report every one, and also reports required fields left unset (the content
  /// checker); the scene is still dropped when there is any problem.
  static Result build(std::string_view text, const std::string& file, const std::string& sceneName,
                      int buildIndex, const TemplateLookup& sharedTemplates, bool collectAll = false);

  /// Parses one shared template file: {"name": ..., "object": {...}}.
  static std::shared_ptr<SceneTemplate> parseTemplateFile(std::string_view text, const std::string& file,
                                                          std::vector<LoadError>& errors);
  /// Builds a template's objects into `scene` (not yet awake); the root, or null after logging.
  static SceneObject* instantiateTemplate(const SceneTemplate& t, Scene& scene, const TemplateLookup& templates);
  /// Builds a template alone and reports its problems.
  static std::vector<LoadError> checkTemplate(const SceneTemplate& t, const TemplateLookup& sharedTemplates);
};

/// A scene built a part at a time, for loads in the background: the first step parses the
/// text, each later step builds root objects (with everything under them) until it has made
/// about the objects it was given, and the step that builds the last root finishes the scene.
/// The result is the same as SceneLoader::build's.
class SceneBuild {
 public:
  SceneBuild(std::string text, std::string file, std::string sceneName, int buildIndex,
             SceneLoader::TemplateLookup sharedTemplates, bool collectAll = false);
  ~SceneBuild();
  SceneBuild(const SceneBuild&) = delete;
  SceneBuild& operator=(const SceneBuild&) = delete;

  /// Goes on building; at least one root object per step after the parse. True once finished.
  bool step(std::size_t objectBudget);
  bool finished() const;
  /// The share of the scene's objects built so far: 0 to 1.
  float progress() const;
  /// The result, once finished (taken once).
  SceneLoader::Result take();

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace zq
