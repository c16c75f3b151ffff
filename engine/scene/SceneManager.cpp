/*
 * Scene changes start as requests: loadScene and reload only record a name in pending_,
 * loadSceneAsync creates a load object, and applyPendingChange carries either out later. Both
 * routes, and the immediate loadNow, end in activate, which swaps the world's active scene. The
 * new scene is fully built before the old one is unloaded, so a failed build leaves the current
 * scene running. Requests are checked against the build list, while scene text comes from memory
 * first and from the content directory otherwise.
 */
#include "engine/scene/SceneManager.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/core/TextFile.h"
#include "engine/core/World.h"
#include "engine/core/internal/WorldInternals.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"

namespace zq {
namespace fs = std::filesystem;

AsyncSceneLoad::AsyncSceneLoad() = default;
AsyncSceneLoad::~AsyncSceneLoad() = default;

SceneManager::SceneManager(World& world) : world_(world) {}
SceneManager::~SceneManager() = default;

// An unreadable or invalid build list does not stop the templates from loading; all problems are
// gathered in one list, and the previous build list stays in force.
std::vector<LoadError> SceneManager::setContentDir(const std::string& contentDir) {
  contentDir_ = contentDir;
  std::vector<LoadError> errors;
  const std::string buildFile = (fs::path(contentDir) / "build.json").string();
  std::string text;
  if (!readTextFile(buildFile, text)) {
    errors.push_back(LoadError{buildFile, "", "", "cannot read the build list"});
  } else {
    errors = setBuildList(text, buildFile);
  }
  const fs::path templates = fs::path(contentDir) / "templates";
  // With the error code, a missing templates directory just gives false and is not reported as a
  // problem.
  std::error_code ec;
  if (fs::is_directory(templates, ec)) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(templates, ec)) {
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration order is unspecified. Sorting fixes the order of errors and, since a
    // later template replaces an earlier one of the same name, which duplicate wins.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
      if (!readTextFile(f.string(), text)) {
        errors.push_back(LoadError{f.string(), "", "", "cannot read the template file"});
        continue;
      }
      if (auto t = SceneLoader::parseTemplateFile(text, f.string(), errors)) addSharedTemplate(std::move(t));
    }
  }
  return errors;
}

// Everything is checked on local copies and the members are assigned last, so any error leaves the
// old list and first scene untouched. Success replaces the whole list, including names that
// addSceneText joined to it; their texts stay, but they are refused unless the new list names
// them.
std::vector<LoadError> SceneManager::setBuildList(std::string_view text, const std::string& file) {
  std::vector<LoadError> errors;
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    errors.push_back(LoadError{file, "", "", std::string("not valid JSON: ") + e.what()});
    return errors;
  }
  if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
    errors.push_back(LoadError{file, "", "scenes", "needs \"scenes\": a list of scene names"});
    return errors;
  }
  std::vector<std::string> names;
  for (const auto& n : doc["scenes"]) {
    if (!n.is_string() || n.get<std::string>().empty()) {
      errors.push_back(LoadError{file, "", "scenes", "each scene is a non-empty name"});
      return errors;
    }
    names.push_back(n.get<std::string>());
  }
  // The first listed scene is the default: {"scenes": ["A", "B"]} gives "A", and adding "first":
  // "B" gives "B". An empty list is accepted, but then any "first" fails because it can match
  // nothing.
  std::string first = names.empty() ? "" : names.front();
  if (doc.contains("first")) {
    if (!doc["first"].is_string() ||
        std::find(names.begin(), names.end(), doc["first"].get<std::string>()) == names.end()) {
      errors.push_back(LoadError{file, "", "first", "must name a scene of the build list"});
      return errors;
    }
    first = doc["first"].get<std::string>();
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.key() != "scenes" && it.key() != "first") {
      errors.push_back(LoadError{file, "", it.key(), "unknown key (expected scenes, first)"});
      return errors;
    }
  }
  build_ = std::move(names);
  first_ = std::move(first);
  return errors;
}

// Adding a name again replaces its text and keeps its build index.
void SceneManager::addSceneText(const std::string& name, std::string text) {
  sceneTexts_[name] = std::move(text);
  if (buildIndexOf(name) < 0) build_.push_back(name);
  if (first_.empty()) first_ = name;
}

void SceneManager::addSharedTemplate(std::shared_ptr<SceneTemplate> t) {
  // The name is copied out before t is moved from. Replacing an entry drops the map's share of the
  // old template, so a raw pointer from sharedTemplate must not be kept across this call. t must
  // not be null.
  std::string name = t->name;
  shared_[name] = std::move(t);
}

const SceneTemplate* SceneManager::sharedTemplate(std::string_view name) const {
  auto it = shared_.find(name);
  return it == shared_.end() ? nullptr : it->second.get();
}

// The first match wins for duplicates: in ["A", "B", "A"], "A" has index 0.
int SceneManager::buildIndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < build_.size(); ++i) {
    if (build_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string SceneManager::sceneFile(std::string_view name) const {
  // A label for messages, not a path to open; sceneText finds in-memory scenes before it uses a
  // path.
  if (sceneTexts_.count(name)) return "<memory>/" + std::string(name) + ".json";
  return (fs::path(contentDir_) / "scenes" / (std::string(name) + ".json")).string();
}

bool SceneManager::sceneText(std::string_view name, std::string& text, std::vector<LoadError>& errors) const {
  if (auto it = sceneTexts_.find(name); it != sceneTexts_.end()) {
    text = it->second;
    return true;
  }
  const std::string file = sceneFile(name);
  if (readTextFile(file, text)) return true;
  errors.push_back(LoadError{file, "", "", "cannot read the scene file"});
  return false;
}

SceneLoader::TemplateLookup SceneManager::sharedLookup() const {
  // The lookup holds this and searches at call time, so the manager must outlive any build using
  // it, including one spread over several frames.
  return [this](std::string_view n) { return sharedTemplate(n); };
}

// Does not consult refuse, so a scene outside the build list can be built too; it gets build index
// -1.
SceneManager::Built SceneManager::buildScene(std::string_view name, bool collectAll) const {
  Built out;
  std::string text;
  if (!sceneText(name, text, out.errors)) return out;
  auto result = SceneLoader::build(text, sceneFile(name), std::string(name), buildIndexOf(name), sharedLookup(),
                                   collectAll);
  out.scene = std::move(result.scene);
  out.errors = std::move(result.errors);
  return out;
}

bool SceneManager::refuse(std::string_view name) const {
  if (name.empty()) {
    Log::error("scene load refused: empty scene name");
    return true;
  }
  if (buildIndexOf(name) < 0) {
    Log::error("scene load refused: '{}' is not in the build list", name);
    return true;
  }
  return false;
}

bool SceneManager::loadScene(std::string_view name) {
  if (refuse(name)) return false;
  // One slot holds the request, so the last accepted call in a frame wins.
  pending_ = std::string(name);
  return true;
}

bool SceneManager::loadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(build_.size())) {
    Log::error("scene load refused: build index {} is outside 0..{}", buildIndex, static_cast<int>(build_.size()) - 1);
    return false;
  }
  return loadScene(build_[static_cast<std::size_t>(buildIndex)]);
}

bool SceneManager::reload() { return loadScene(currentName()); }

AsyncSceneLoad* SceneManager::loadSceneAsync(std::string_view name) {
  if (refuse(name)) return nullptr;
  asyncLoads_.push_back(std::make_unique<AsyncSceneLoad>());
  async_ = asyncLoads_.back().get();
  async_->name_ = std::string(name);
  return async_;
}

const std::string& SceneManager::currentName() const { return world_.activeScene().name(); }

int SceneManager::currentIndex() const { return world_.activeScene().buildIndex(); }

void SceneManager::activate(std::unique_ptr<Scene> scene) {
  // Must run before the unload, while currentName still gives the old scene. Loading A, B, then B
  // again leaves previous_ at "A"; the count check keeps the scene active before the first load
  // out of it.
  if (loadCount_ > 0 && scene->name() != currentName()) previous_ = currentName();
  WorldInternals::unloadActiveScene(world_);
  WorldInternals::activateScene(world_, std::move(scene));
  ++loadCount_;
  Log::info("scene '{}' loaded", world_.activeScene().name());
}

bool SceneManager::loadNow(std::string_view name) {
  if (refuse(name)) return false;
  Built built = buildScene(name);
  if (!built.scene) {
    for (const LoadError& e : built.errors) Log::error("{}", e.text());
    Log::error("scene '{}' not loaded; keeping '{}'", name, currentName());
    return false;
  }
  activate(std::move(built.scene));
  return true;
}

// Needs async_ set and not done. Success leaves the scene in built_ without setting done_, as
// activation is the caller's decision; failure sets both failed_ and done_, which stops further
// steps.
void SceneManager::stepBackgroundLoad() {
  AsyncSceneLoad& load = *async_;
  std::vector<LoadError> errors;
  if (!load.build_) {
    std::string text;
    if (sceneText(load.name_, text, errors)) {
      load.build_ = std::make_unique<SceneBuild>(std::move(text), sceneFile(load.name_), load.name_,
                                                 buildIndexOf(load.name_), sharedLookup());
    }
  }
  if (load.build_) {
    load.build_->step(kBackgroundObjectsPerFrame);
    // The last tenth is kept for activation: with 50 of 200 objects built, progress is 0.9 * 0.25
    // = 0.225.
    load.progress_ = 0.9f * load.build_->progress();
    if (!load.build_->finished()) return;
    SceneLoader::Result result = load.build_->take();
    load.build_.reset();
    load.built_ = std::move(result.scene);
    errors = std::move(result.errors);
  }
  // Past this point there is no scene, either because the text could not be read and build_ was
  // never made, or because the finished build returned errors.
  if (load.built_) return;
  for (const LoadError& e : errors) Log::error("{}", e.text());
  Log::error("scene '{}' not loaded; keeping '{}'", load.name_, currentName());
  load.failed_ = true;
  load.done_ = true;
}

void SceneManager::applyPendingChange(Passkey<World>) {
  if (async_ && !async_->done_ && !pending_.empty()) {
    // The scene the load was for is being left: the plain change goes first.
    Log::info("background load of '{}' given up for '{}'", async_->name_, pending_);
    async_->build_.reset();
    async_->built_.reset();
    async_->failed_ = true;
    async_->done_ = true;
  }
  if (async_ && !async_->done_) {
    // A build that finishes in this step can be activated in the same call. Once built_ is set,
    // later frames skip the stepping and only test allowSceneActivation.
    if (!async_->built_) stepBackgroundLoad();
    if (async_->built_ && async_->allowSceneActivation) {
      activate(std::move(async_->built_));
      async_->progress_ = 1.0f;
      async_->done_ = true;
      // pending_ was empty on reaching this branch, so a name found there now would have been
      // requested during activation; returning leaves it for the next call.
      return;
    }
  }
  if (pending_.empty()) return;
  const std::string name = std::move(pending_);
  // A moved-from string has an unspecified value, so it is cleared explicitly. Doing this before
  // loadNow also keeps any request made during the load instead of wiping it afterwards, and a
  // failed load is not retried every frame.
  pending_.clear();
  loadNow(name);
}

}  // namespace zq
