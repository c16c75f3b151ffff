// The build list and scene changes: load by name or build index, reload, load in the
// background with activation held back. A change requested during a frame happens at the end
// of that frame; a refused or failed load logs an error and keeps the current scene.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Passkey.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneTemplate.h"

namespace zq {

class World;
class Scene;
class SceneBuild;

/// A background load. The scene is built a part at a time at the end of each frame (the file
/// is read and parsed in the first, then kBackgroundObjectsPerFrame objects a frame), so the
/// window keeps drawing; it becomes active once built and allowSceneActivation is true. A plain
/// scene change asked for meanwhile gives the load up.
class AsyncSceneLoad {
 public:
  AsyncSceneLoad();
  ~AsyncSceneLoad();
  const std::string& sceneName() const { return name_; }
  /// 0 to 0.9 while building (the share of objects built), 0.9 while held back, 1 when active.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  /// The load ended without a scene (the file did not load); the current scene stays.
  bool failed() const { return failed_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  std::string name_;
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
  std::unique_ptr<SceneBuild> build_;
  std::unique_ptr<Scene> built_;
};

class SceneManager {
 public:
  /// Objects a background load builds per frame.
  static constexpr std::size_t kBackgroundObjectsPerFrame = 100;

  explicit SceneManager(World& world);
  ~SceneManager();

  /// Reads content/build.json and content/templates/**/*.json under `contentDir`; the caller
  /// reports the problems.
  std::vector<LoadError> setContentDir(const std::string& contentDir);
  const std::string& contentDir() const { return contentDir_; }
  /// Build list from text: {"scenes": ["A", "B"], "first": "A"}.
  std::vector<LoadError> setBuildList(std::string_view text, const std::string& file);
  /// A scene held in memory under `name` (tests, tools); joins the build list if absent.
  void addSceneText(const std::string& name, std::string text);
  void addSharedTemplate(std::shared_ptr<SceneTemplate> t);

  const std::vector<std::string>& buildList() const { return build_; }
  const std::string& firstScene() const { return first_; }
  /// The scene's build index, or -1.
  int buildIndexOf(std::string_view name) const;
  std::string sceneFile(std::string_view name) const;

  /// Asks for a change at the end of this frame. False (logged) when refused.
  bool loadScene(std::string_view name);
  bool loadScene(int buildIndex);
  bool reload();
  /// Starts a background load; null (logged) when refused. Owned by the manager.
  AsyncSceneLoad* loadSceneAsync(std::string_view name);
  /// The newest background load (running or finished), or null before the first.
  const AsyncSceneLoad* backgroundLoad() const { return async_; }
  /// Loads at once (app start, tests); false and logged on failure.
  bool loadNow(std::string_view name);

  const std::string& currentName() const;
  int currentIndex() const;
  /// The scene that was active before the current one (reloads of the current one do not
  /// count); empty until a second scene has loaded.
  const std::string& previousName() const { return previous_; }
  /// Scene changes completed so far.
  int loadCount() const { return loadCount_; }

  const SceneTemplate* sharedTemplate(std::string_view name) const;
  /// Builds a scene from its text or file; errors say where.
  struct Built {
    std::unique_ptr<Scene> scene;
    std::vector<LoadError> errors;
  };
  Built buildScene(std::string_view name, bool collectAll = false) const;

  /// Called by the world at the end of each frame; only the world can make the key.
  void applyPendingChange(Passkey<World>);

 private:
  bool refuse(std::string_view name) const;
  /// The scene's text from memory or its file; false with the error added.
  bool sceneText(std::string_view name, std::string& text, std::vector<LoadError>& errors) const;
  SceneLoader::TemplateLookup sharedLookup() const;
  /// One frame's share of the background load.
  void stepBackgroundLoad();
  void activate(std::unique_ptr<Scene> scene);

  World& world_;
  std::string contentDir_;
  std::vector<std::string> build_;
  std::string first_;
  std::map<std::string, std::string, std::less<>> sceneTexts_;
  std::map<std::string, std::shared_ptr<SceneTemplate>, std::less<>> shared_;
  std::string pending_;
  // Every background load stays alive so a caller's pointer never dangles; only the newest runs.
  std::vector<std::unique_ptr<AsyncSceneLoad>> asyncLoads_;
  AsyncSceneLoad* async_ = nullptr;
  int loadCount_ = 0;
  std::string previous_;
};

}  // namespace zq
