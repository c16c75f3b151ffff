// The world runs the frame: time, physics steps, input, start/update, routines, late update,
// GUI, render, and at the end destruction and scene changes. It holds the scenes and the
// services the game reaches (time, random, clock, preference store, physics, input, ...).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/PoseJournal.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorldSystem.h"
#include "engine/time/LocalClock.h"
#include "engine/time/Random.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace zq {

class SceneManager;
class PreferenceStore;
struct SceneTemplate;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  LocalClock& clock() { return clock_; }
  RoutineScheduler& routines() { return routines_; }
  SceneManager& scenes() { return *sceneManager_; }
  /// The preference store the game saves to (in memory unless one is set).
  PreferenceStore& prefs();
  void setPrefs(PreferenceStore* store) { prefs_ = store; }

  // Services: engine modules and stand-ins for outside services, looked up by type.
  template <class T>
  T* service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T>
  void setService(T* service) {
    services_[std::type_index(typeid(T))] = service;
  }
  /// The world keeps the service alive as long as itself.
  template <class T>
  T& ownService(std::unique_ptr<T> service) {
    T& ref = *service;
    setService<T>(service.get());
    ownedServices_.push_back(std::shared_ptr<void>(std::move(service)));
    return ref;
  }
  void addSystem(WorldSystem* system);
  void removeSystem(WorldSystem* system);

  // Objects.
  Scene& activeScene() { return *activeScene_; }
  Scene& persistentScene() { return *persistentScene_; }
  /// A new empty object in the active scene, active, at the origin.
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  /// A copy of a template from the active scene's data or content/templates; null on failure.
  SceneObject* instantiate(std::string_view templateName, const glm::vec3& position,
                           const glm::quat& rotation, SceneObject* parent = nullptr);
  SceneObject* instantiate(const SceneTemplate& t, const glm::vec3& position, const glm::quat& rotation,
                           SceneObject* parent = nullptr);
  /// Destroys the object (and its children) at the end of this frame.
  void destroy(SceneObject& object);
  /// Ends a spawned object at the end of this frame. A copy of a template is deactivated and
  /// kept, and the next instantiate of that template in its scene wakes it again in place of
  /// building a new one (no allocation); any other object is destroyed.
  void recycle(SceneObject& object);
  /// Recycled copies waiting for reuse.
  std::size_t recycledCount() const;
  /// Destroys the object after `seconds` of game time.
  void destroy(SceneObject& object, float seconds);
  void destroy(Component& component);
  /// Destroys at once. Not from inside the object's own hooks.
  void destroyImmediate(SceneObject& object);
  /// Moves a root object out of the active scene so it survives scene loads.
  void keepAcrossLoads(SceneObject& object);

  /// First active object with this name, or nullptr. A name with '/' is a path from a root.
  SceneObject* find(std::string_view name) const;
  SceneObject* findWithTag(std::string_view tag) const;
  /// The first active object carrying `tag` (the first to get it), from a per-tag list: a
  /// few integer operations whatever the size of the scene.
  SceneObject* findWithTag(TagId tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    forEachObject([&](SceneObject& o) {
      if (found || (!includeInactive && !o.activeInHierarchy())) return;
      found = o.getComponent<T>();
    });
    return found;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    forEachObject([&](SceneObject& o) {
      if (includeInactive || o.activeInHierarchy()) o.getComponents<T>(out);
    });
    return out;
  }
  void forEachObject(const std::function<void(SceneObject&)>& fn) const;

  // The frame.
  /// Runs one frame with `realDelta` seconds of real time since the last.
  void frame(float realDelta);
  /// Application events, delivered to every active component.
  void sendAppPause(bool paused);
  void sendAppFocus(bool focused);
  void sendAppQuit();
  /// Physics steps run in the last frame.
  int lastFramePhysicsSteps() const { return lastFramePhysicsSteps_; }
  /// Real time the last frame's physics steps took (s), for the inspector's figures.
  double lastFramePhysicsSeconds() const { return lastFramePhysicsSeconds_; }

 private:
  friend class WorldInternals;  // the engine-only entry points (engine/core/internal/WorldInternals.h)

  void activateScene(std::unique_ptr<Scene> scene);
  void unloadActiveScene();
  void componentAttached(Component& c);
  void componentEnabledChanged(Component& c);
  void objectActiveChanged(SceneObject& object, bool nowActive);

  enum ListId { kUpdate, kLateUpdate, kPhysicsStep, kOnGui };
  struct HookList {
    std::vector<Component*> items;
    bool hasGaps = false;
  };

  /// Wakes an object tree that was built outside the frame (loader, instantiate).
  void wakeTree(SceneObject& root);
  static void awakeOnce(Component& c);
  void enableCallbacks(Component& c);
  void disableCallbacks(Component& c);
  void addToLists(Component& c);
  void removeFromLists(Component& c);
  void runList(ListId list, void (Component::*hook)());
  void compactList(ListId list);
  void runStarts();
  void destroyNow(SceneObject& object);
  void destroyComponentNow(Component& c);
  void flushDestroyQueue();
  void flushRecycleQueue();
  SceneObject* reuseRecycled(const SceneTemplate& t, Scene& scene);
  /// Appends the tree under `root` to treeScratch_; returns where it begins there.
  std::size_t pushTree(SceneObject& root);
  void runPhysicsSteps();
  void broadcast(const std::function<void(Component&)>& fn);
  /// Calls `fn` for every system by index: a system a hook installs (a button that starts the
  /// first tween) joins the list without breaking the pass.
  template <class Fn>
  void eachSystem(Fn fn) {
    for (std::size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i]);
  }
  void flushPrefs();

  Time time_;
  Random random_;
  LocalClock clock_;
  RoutineScheduler routines_;
  PoseJournal poseJournal_;
  std::unique_ptr<SceneManager> sceneManager_;
  std::shared_ptr<PreferenceStore> ownPrefs_;
  PreferenceStore* prefs_ = nullptr;
  std::unordered_map<std::type_index, void*> services_;
  std::vector<std::shared_ptr<void>> ownedServices_;
  std::vector<WorldSystem*> systems_;

  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;

  HookList lists_[kIteratedHookCount];
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<SceneObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  // What a flush round takes out of the two queues above; swapped, so neither reallocates.
  std::vector<Ref<SceneObject>> destroyBatch_;
  std::vector<Ref<Component>> componentDestroyBatch_;
  // Object trees being walked, as a stack: hooks run during a walk may start another.
  std::vector<Ref<SceneObject>> treeScratch_;
  std::vector<Ref<SceneObject>> recycleQueue_;
  struct Recycled {
    const SceneTemplate* from;
    Ref<SceneObject> object;
  };
  std::vector<Recycled> recycled_;
  struct TimedDestroy {
    Ref<SceneObject> object;
    double due;
  };
  std::vector<TimedDestroy> timedDestroys_;
  int iterating_ = 0;
  int lastFramePhysicsSteps_ = 0;
  double lastFramePhysicsSeconds_ = 0.0;
};

}  // namespace zq
