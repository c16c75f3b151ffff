/*
 * Owns the active scene and the persistent one, and drives every object through its life and
 * through each frame. A component is awakened once, enabled, started from a queue, and only then
 * placed in the per-hook lists that the frame walks. Destruction and recycling are queued and
 * carried out near the end of the frame, before a requested scene change. Hooks may create,
 * disable or destroy things at many points, so walks use handles, indices and null gaps instead of
 * iterators.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <chrono>

#include "engine/log/Assert.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneTemplate.h"

namespace zq {
namespace {

// In a chain of 20 objects that each destroy the next from onDestroy, one flush gets through 16
// and leaves the 17th queued.
constexpr int kDestroyRounds = 16;

// Every object of the tree under `root` (itself first), as handles: hooks run while we walk
// may destroy or re-parent objects, so each is looked up again before use.
void collectTree(SceneObject& root, std::vector<Ref<SceneObject>>& out) {
  // Parents come before children. destroyNow relies on this when it walks the result backwards to
  // reach children first.
  out.emplace_back(&root);
  for (Transform* child : root.transform().children()) collectTree(child->object(), out);
}
}  // namespace

World::World()
    : routines_(time_),
      sceneManager_(std::make_unique<SceneManager>(*this)),
      activeScene_(std::make_unique<Scene>("", -1)),
      persistentScene_(std::make_unique<Scene>("KeptAcrossLoads", -1)) {
  activeScene_->world_ = this;
  persistentScene_->world_ = this;
  // Room is set aside up front, so these lists reallocate only when they outgrow it.
  for (HookList& l : lists_) l.items.reserve(1024);
  startQueue_.reserve(256);
  destroyQueue_.reserve(64);
  destroyBatch_.reserve(64);
  componentDestroyQueue_.reserve(16);
  componentDestroyBatch_.reserve(16);
  treeScratch_.reserve(256);
  recycleQueue_.reserve(16);
  recycled_.reserve(16);
  timedDestroys_.reserve(16);
}

World::~World() {
  // Objects go before the services and systems they may call in onDestroy.
  activeScene_.reset();
  persistentScene_.reset();
}

PreferenceStore& World::prefs() {
  // With no store set, the first call makes one and later calls return the same one.
  if (!prefs_) {
    ownPrefs_ = std::make_shared<PreferenceStore>();  // in memory: tests and tools
    prefs_ = ownPrefs_.get();
  }
  return *prefs_;
}

void World::flushPrefs() {
  // Unlike prefs(), this does not create a store just to flush it.
  if (prefs_) prefs_->flush();
}

void World::addSystem(WorldSystem* system) {
  // A system listed twice would get every call twice.
  if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void World::removeSystem(WorldSystem* system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

// ---------------------------------------------------------------- lifecycle

void World::awakeOnce(Component& c) {
  if (c.awoken_) return;
  // Set before the hook, so that awake() toggling its own component cannot run awake() a second
  // time.
  c.awoken_ = true;
  c.awake();
}

void World::componentAttached(Component& c) {
  // A component added to an inactive object is left alone here; objectActiveChanged awakens it
  // when the object becomes active.
  if (!c.object().activeInHierarchy()) return;
  awakeOnce(c);
  // Checked again because awake() may have disabled the component or deactivated its object.
  if (c.enabled_ && c.object().activeInHierarchy()) enableCallbacks(c);
}

void World::enableCallbacks(Component& c) {
  if (c.callbacksOn_) return;
  c.callbacksOn_ = true;
  c.onEnable();
  if (!c.callbacksOn_) return;  // onEnable turned it off again
  // A component that has not started waits in the start queue and joins the lists from runStarts,
  // so update never comes before start.
  if (c.started_) {
    addToLists(c);
  } else if (!c.inStartQueue_) {
    c.inStartQueue_ = true;
    startQueue_.emplace_back(&c);
  }
}

void World::disableCallbacks(Component& c) {
  if (!c.callbacksOn_) return;
  // The flag is cleared and the lists are left before the hook runs, so onDisable already sees the
  // component as off and a nested call returns at once.
  c.callbacksOn_ = false;
  removeFromLists(c);
  c.onDisable();
}

void World::componentEnabledChanged(Component& c) {
  if (!c.object().activeInHierarchy()) return;
  if (c.enabled_) {
    awakeOnce(c);
    // awake() may have switched the component off again.
    if (c.enabled_) enableCallbacks(c);
  } else {
    disableCallbacks(c);
  }
}

std::size_t World::pushTree(SceneObject& root) {
  // treeScratch_ serves as a stack: each walk uses the entries from this index up and must shrink
  // the vector back to it when done. Nested walks pile on top, which saves a new vector for each
  // walk.
  const std::size_t begin = treeScratch_.size();
  collectTree(root, treeScratch_);
  return begin;
}

void World::objectActiveChanged(SceneObject& object, bool nowActive) {
  // Indices, not iterators: a hook may walk another tree, which grows the stack above ours.
  const std::size_t begin = pushTree(object);
  const std::size_t end = treeScratch_.size();
  if (nowActive) {
    // Awake every component first, then enable: an object's components see each other awake.
    for (std::size_t t = begin; t < end; ++t) {
      SceneObject* o = treeScratch_[t].get();
      // An earlier hook in this walk may have destroyed or deactivated the object. Children that
      // are switched off themselves are skipped here too.
      if (!o || !o->activeInHierarchy()) continue;
      // By index, because a hook may add components and so reallocate the vector.
      for (std::size_t i = 0; i < o->components_.size(); ++i) {
        Component& c = *o->components_[i];
        awakeOnce(c);
        if (c.enabled_ && o->activeInHierarchy()) enableCallbacks(c);
      }
    }
  } else {
    for (std::size_t t = begin; t < end; ++t) {
      SceneObject* o = treeScratch_[t].get();
      if (!o || o->activeInHierarchy()) continue;
      for (std::size_t i = 0; i < o->components_.size(); ++i) {
        Component& c = *o->components_[i];
        // Deactivating an object ends the routines of its components, whereas
        // componentEnabledChanged leaves them running when only the component is disabled.
        routines_.stopOwnedBy(&c);
        disableCallbacks(c);
      }
    }
  }
  treeScratch_.resize(begin);
}

void World::wakeTree(SceneObject& root) {
  if (root.activeInHierarchy()) objectActiveChanged(root, true);
}

void World::addToLists(Component& c) {
  for (int k = 0; k < kIteratedHookCount; ++k) {
    // Bit k of the mask stands for list k, so a mask of 5 joins lists 0 and 2. An index of 0 or
    // more means the component is already in that list, which makes repeated calls harmless.
    if (!(c.hookMask_ & (1u << k)) || c.listIndex_[k] >= 0) continue;
    c.listIndex_[k] = static_cast<std::int32_t>(lists_[k].items.size());
    lists_[k].items.push_back(&c);
  }
}

void World::removeFromLists(Component& c) {
  for (int k = 0; k < kIteratedHookCount; ++k) {
    if (c.listIndex_[k] < 0) continue;
    const auto index = static_cast<std::size_t>(c.listIndex_[k]);
    ZQ_ASSERT(index < lists_[k].items.size() && lists_[k].items[index] == &c,
              "a component's place in an iteration list went stale: change the lists only through "
              "addToLists, removeFromLists and compactList");
    // The slot is emptied rather than erased: erasing would shift later components under a running
    // pass and make their stored indices wrong. compactList closes the gaps later.
    lists_[k].items[index] = nullptr;
    lists_[k].hasGaps = true;
    c.listIndex_[k] = -1;
  }
}

void World::compactList(ListId list) {
  HookList& l = lists_[list];
  if (!l.hasGaps) return;
  std::size_t out = 0;
  for (Component* c : l.items) {
    if (!c) continue;
    // Closing [A, null, B] gives [A, B], with B's index going from 2 to 1. Order is kept, and out
    // never passes the slot being read, so the list can be rewritten in place.
    c->listIndex_[list] = static_cast<std::int32_t>(out);
    l.items[out++] = c;
  }
  l.items.resize(out);
  l.hasGaps = false;
}

void World::runList(ListId list, void (Component::*hook)()) {
  ++iterating_;
  // Components that join during the pass are appended and wait for the next pass.
  const std::size_t count = lists_[list].items.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Read by index each time, because a hook may append to the list and move its storage. Null
    // means the component left during or before this pass.
    Component* c = lists_[list].items[i];
    ZQ_ASSERT(!c || c->listIndex_[list] == static_cast<std::int32_t>(i),
              "an iteration list and a component disagree on its place: change the lists only through "
              "addToLists, removeFromLists and compactList");
    if (c) (c->*hook)();
  }
  --iterating_;
  // Only the outermost pass may close gaps, since a pass still running further out counts on its
  // positions. All lists are compacted, as a hook of one list can leave gaps in the others.
  if (iterating_ == 0) {
    for (int k = 0; k < kIteratedHookCount; ++k) compactList(static_cast<ListId>(k));
  }
}

void World::runStarts() {
  // Starts may create objects that queue starts of their own; those run in this loop too.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i].get();
    if (!c) continue;
    // Cleared even when the start is skipped below, so that a component disabled while waiting can
    // be queued again on its next enable.
    c->inStartQueue_ = false;
    if (c->started_ || !c->callbacksOn_) continue;
    // Set before the hook: if start() turns the component off and on again, enableCallbacks puts
    // it straight into the lists instead of queueing another start.
    c->started_ = true;
    c->start();
    if (c->callbacksOn_) addToLists(*c);
  }
  startQueue_.clear();
}

// ---------------------------------------------------------------- objects

SceneObject& World::createObject(std::string name, SceneObject* parent) {
  auto owned = std::make_unique<SceneObject>(std::move(name));
  // A child goes into its parent's scene, which need not be the active one.
  SceneObject& o = (parent && parent->scene() ? *parent->scene() : *activeScene_).adopt(std::move(owned));
  if (parent) o.transform().setParent(&parent->transform(), false);
  return o;
}

SceneObject* World::instantiate(std::string_view templateName, const glm::vec3& position,
                                const glm::quat& rotation, SceneObject* parent) {
  // A template of the active scene hides a shared one of the same name.
  const SceneTemplate* t = activeScene_->findTemplate(templateName);
  if (!t) t = sceneManager_->sharedTemplate(templateName);
  if (!t) {
    Log::error("instantiate: no template named '{}'", templateName);
    return nullptr;
  }
  return instantiate(*t, position, rotation, parent);
}

SceneObject* World::instantiate(const SceneTemplate& t, const glm::vec3& position, const glm::quat& rotation,
                                SceneObject* parent) {
  Scene& target = parent && parent->scene() ? *parent->scene() : *activeScene_;
  if (SceneObject* reused = reuseRecycled(t, target)) {
    if (parent) reused->transform().setParent(&parent->transform(), false);
    // The pose is set after the parent, because world values are converted through it, and before
    // activation, so onEnable sees the copy in its final place.
    reused->transform().setPosition(position);
    reused->transform().setRotation(rotation);
    // Brings back onEnable, but not awake or start, which have already run. Other state left from
    // the earlier use, such as component fields and local scale, is not reset here, so components
    // that need a fresh state must restore it in onEnable.
    reused->setActive(true);
    return reused;
  }
  SceneObject* root = SceneLoader::instantiateTemplate(t, target, [this](std::string_view name) {
    const SceneTemplate* found = activeScene_->findTemplate(name);
    return found ? found : sceneManager_->sharedTemplate(name);
  });
  if (!root) return nullptr;
  // Marks the copy as recyclable and records the template, by address, that reuseRecycled will
  // match.
  root->spawnedFrom_ = &t;
  if (parent) root->transform().setParent(&parent->transform(), false);
  root->transform().setPosition(position);
  root->transform().setRotation(rotation);
  wakeTree(*root);
  return root;
}

SceneObject* World::reuseRecycled(const SceneTemplate& t, Scene& scene) {
  for (Recycled& r : recycled_) {
    SceneObject* o = r.object.get();
    // A copy fits only if it came from this very template and lives in the target scene, so a
    // parent in the persistent scene never receives a reused copy.
    if (r.from != &t || !o || o->scene_ != &scene || o->destroyRequested_) continue;
    r.object.reset();
    // Erasing ends the use of r, so the function must return straight after it.
    std::erase_if(recycled_, [](const Recycled& e) { return e.object.empty(); });
    return o;
  }
  return nullptr;
}

void World::recycle(SceneObject& object) {
  if (object.destroyRequested_) return;
  // Only the active scene's copies wait for reuse: its templates live exactly as long as they do.
  if (!object.spawnedFrom_ || object.scene_ != activeScene_.get()) {
    destroy(object);
    return;
  }
  // The object stays active until the flush, so an effect may ask again in the meantime; it is
  // queued once.
  if (std::find(recycleQueue_.begin(), recycleQueue_.end(), Ref<SceneObject>(&object)) == recycleQueue_.end()) {
    recycleQueue_.emplace_back(&object);
  }
}

std::size_t World::recycledCount() const {
  return static_cast<std::size_t>(
      std::count_if(recycled_.begin(), recycled_.end(), [](const Recycled& r) { return !r.object.empty(); }));
}

void World::flushRecycleQueue() {
  // By index: onDisable hooks may recycle more.
  for (std::size_t i = 0; i < recycleQueue_.size(); ++i) {
    SceneObject* o = recycleQueue_[i].get();
    if (!o || o->destroyRequested_) continue;
    // A copy already waiting must not be listed twice, or two spawns would be given the same
    // object.
    if (std::any_of(recycled_.begin(), recycled_.end(), [o](const Recycled& r) { return r.object == o; })) continue;
    o->setActive(false);
    // Detached so that destroying its former parent does not take the waiting copy along.
    o->setParent(nullptr, false);
    recycled_.push_back(Recycled{o->spawnedFrom_, o});
  }
  recycleQueue_.clear();
}

void World::destroy(SceneObject& object) {
  if (object.destroyRequested_) return;
  // From here on repeated requests do nothing, but the object keeps running until
  // flushDestroyQueue.
  object.destroyRequested_ = true;
  destroyQueue_.emplace_back(&object);
}

void World::destroy(SceneObject& object, float seconds) {
  if (seconds <= 0.0f) {
    destroy(object);
    return;
  }
  // Measured in game time, so a time scale of 0 holds it back. Asked for 2 seconds at time 10, it
  // goes at the first flush at time 12 or later.
  timedDestroys_.push_back(TimedDestroy{&object, time_.time() + seconds});
}

void World::destroy(Component& component) { componentDestroyQueue_.emplace_back(&component); }

void World::destroyImmediate(SceneObject& object) { destroyNow(object); }

void World::destroyComponentNow(Component& c) {
  disableCallbacks(c);
  // onDestroy pairs with awake: a component whose object was never active gets neither.
  if (c.awoken_) c.onDestroy();
  // Systems hear of it after the component's own hook but while its memory is still valid, so they
  // can drop their pointers to it.
  eachSystem([&](WorldSystem& s) { s.componentDestroyed(c); });
  routines_.stopOwnedBy(&c);
  routines_.cancelInvokes(&c);
  // Repeated because onDestroy may have switched the component on again, and a list must not keep
  // a pointer to freed memory.
  removeFromLists(c);
}

void World::destroyNow(SceneObject& object) {
  const std::size_t begin = pushTree(object);
  const std::size_t end = treeScratch_.size();
  // Deactivation callbacks first, for the whole tree, then destruction callbacks.
  for (std::size_t t = begin; t < end; ++t) {
    if (SceneObject* o = treeScratch_[t].get()) {
      for (auto& c : o->components_) {
        routines_.stopOwnedBy(c.get());
        disableCallbacks(*c);
      }
    }
  }
  // Backwards, so children are destroyed before their parents. With begin 3 and end 5 it visits 4,
  // then 3.
  for (std::size_t t = end; t-- > begin;) {
    if (SceneObject* o = treeScratch_[t].get()) {
      for (auto& c : o->components_) destroyComponentNow(*c);
    }
  }
  if (SceneObject* root = treeScratch_[begin].get()) {
    // Takes the root out of its parent's child list, which would otherwise keep a pointer to a
    // freed transform.
    root->transform().setParent(nullptr, false);
    // Children before parents, so no transform points at a freed parent mid-way.
    for (std::size_t t = end; t-- > begin;) {
      SceneObject* o = treeScratch_[t].get();
      // release hands over ownership and the reset frees the object at once.
      if (o && o->scene_) o->scene_->release(*o).reset();
    }
  }
  treeScratch_.resize(begin);
}

void World::flushDestroyQueue() {
  const double now = time_.time();
  for (TimedDestroy& t : timedDestroys_) {
    if (SceneObject* o = t.object.get(); o && t.due <= now) {
      // This only queues the object and runs no hook, so timedDestroys_ cannot change under the
      // loop.
      destroy(*o);
      t.object.reset();
    }
  }
  std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return t.object.empty(); });
  // Runs before the rounds below, so whatever its onDisable hooks ask to destroy still goes in
  // this flush.
  flushRecycleQueue();

  // onDestroy may ask for more destruction; it happens in this same flush.
  for (int round = 0; round < kDestroyRounds && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
    // Swapping leaves an empty queue for the hooks to fill while the batch is walked, and both
    // vectors keep their storage.
    componentDestroyBatch_.swap(componentDestroyQueue_);
    for (const Ref<Component>& ref : componentDestroyBatch_) {
      Component* c = ref.get();
      // A component queued twice is gone by its second entry.
      if (!c) continue;
      SceneObject& owner = c->object();
      destroyComponentNow(*c);
      // Frees the component, so its owner had to be fetched beforehand.
      std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
    }
    componentDestroyBatch_.clear();
    destroyBatch_.swap(destroyQueue_);
    for (const Ref<SceneObject>& ref : destroyBatch_) {
      if (SceneObject* o = ref.get()) destroyNow(*o);
    }
    destroyBatch_.clear();
  }
  const bool leftOver = !destroyQueue_.empty() || !componentDestroyQueue_.empty();
  ZQ_ASSERT(!leftOver, "onDestroy hooks kept asking for more destruction round after round: break the chain "
                       "of objects that destroy each other when destroyed");
  if (leftOver) {
    Log::error("destruction still pending after {} rounds of onDestroy hooks; the rest waits for the next frame",
               kDestroyRounds);
  }
}

void World::keepAcrossLoads(SceneObject& object) {
  if (object.parent()) {
    Log::warning("keepAcrossLoads: '{}' is not a root object", object.path());
    return;
  }
  if (object.scene_ == persistentScene_.get() || !object.scene_) return;
  std::vector<Ref<SceneObject>> tree;
  collectTree(object, tree);
  // Remembered up front, because adopting the root gives it another scene while its children still
  // have to be released from the old one.
  Scene* from = object.scene_;
  for (const Ref<SceneObject>& ref : tree) {
    // Objects moved here outlive unloadActiveScene, which destroys only the active scene's roots.
    // A spawned copy kept this way is no longer reused: recycle destroys it.
    if (SceneObject* o = ref.get()) persistentScene_->adopt(from->release(*o));
  }
}

void World::forEachObject(const std::function<void(SceneObject&)>& fn) const {
  for (const Scene* s : {activeScene_.get(), persistentScene_.get()}) {
    for (const auto& o : s->objects()) fn(*o);
  }
}

SceneObject* World::find(std::string_view name) const {
  // Splits at the first slash: "A/B/C" looks for an active object "A" anywhere, not just among the
  // roots, and asks it for "B/C".
  if (const std::size_t slash = name.find('/'); slash != std::string_view::npos) {
    SceneObject* root = find(name.substr(0, slash));
    return root ? root->findChild(name.substr(slash + 1)) : nullptr;
  }
  SceneObject* found = nullptr;
  forEachObject([&](SceneObject& o) {
    // The first match wins, and the active scene is walked before the persistent one. The walk
    // cannot stop early, so a lookup by name visits every object.
    if (!found && o.activeInHierarchy() && o.name() == name) found = &o;
  });
  return found;
}

SceneObject* World::findWithTag(std::string_view tag) const {
  const TagId id = Tags::find(tag);
  // Known tags use the per-tag index. A name that was never interned has no objects, so nothing is
  // searched.
  if (id != kUntagged) return id == kNoTag ? nullptr : findWithTag(id);
  SceneObject* found = nullptr;  // "Untagged" is not indexed
  forEachObject([&](SceneObject& o) {
    if (!found && o.activeInHierarchy() && o.tagId() == kUntagged) found = &o;
  });
  return found;
}

SceneObject* World::findWithTag(TagId tag) const {
  // The text version handles this number with a full walk and does not call back here for it.
  if (tag == kUntagged) return findWithTag(std::string_view("Untagged"));
  for (const Scene* s : {activeScene_.get(), persistentScene_.get()}) {
    for (SceneObject* o : s->withTag(tag)) {
      if (o->activeInHierarchy()) return o;
    }
  }
  return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  const TagId id = Tags::find(tag);
  if (id == kNoTag) return out;
  if (id == kUntagged) {
    forEachObject([&](SceneObject& o) {
      if (o.activeInHierarchy() && o.tagId() == kUntagged) out.push_back(&o);
    });
    return out;
  }
  for (const Scene* s : {activeScene_.get(), persistentScene_.get()}) {
    for (SceneObject* o : s->withTag(id)) {
      if (o->activeInHierarchy()) out.push_back(o);
    }
  }
  return out;
}

// ---------------------------------------------------------------- scenes

void World::unloadActiveScene() {
  // Forgotten before the scene goes, because the entries point to its templates. The waiting
  // copies belong to the scene as well and are destroyed with its roots.
  recycled_.clear();
  recycleQueue_.clear();
  for (SceneObject* root : activeScene_->roots()) destroyNow(*root);
  // An empty scene takes its place, so activeScene_ is not null for code that runs before
  // activateScene.
  activeScene_ = std::make_unique<Scene>("", -1);
  activeScene_->world_ = this;
}

void World::activateScene(std::unique_ptr<Scene> scene) {
  // This frees any previous scene without going through destroyNow, so unloadActiveScene must come
  // first for its objects to get their onDestroy hooks.
  activeScene_ = std::move(scene);
  activeScene_->world_ = this;
  // Handles, because awakening one root may destroy another.
  std::vector<Ref<SceneObject>> roots;
  for (SceneObject* r : activeScene_->roots()) roots.emplace_back(r);
  for (const Ref<SceneObject>& r : roots) {
    if (SceneObject* o = r.get()) wakeTree(*o);
  }
}

// ---------------------------------------------------------------- the frame

void World::runPhysicsSteps() {
  const double step = time_.physicsStep_;
  lastFramePhysicsSteps_ = 0;
  const auto started = std::chrono::steady_clock::now();
  // A small tolerance keeps a frame of exactly one step from losing it to rounding.
  while (time_.accumulator_ >= step - 1e-7) {
    // With a step of 0.02 and 0.05 saved up, two steps run and 0.01 stays for the next frame. The
    // tolerance can let the result fall just below zero, hence the max.
    time_.accumulator_ = std::max(0.0, time_.accumulator_ - step);
    ++time_.physicsStepCount_;
    ++lastFramePhysicsSteps_;
    time_.physicsTime_ += step;
    time_.inPhysicsStep_ = true;
    // Components act first, then the systems simulate, and contacts are handed out once every
    // system has stepped.
    runList(kPhysicsStep, &Component::physicsStep);
    eachSystem([&](WorldSystem& s) { s.stepPhysics(time_.physicsStep_); });
    eachSystem([&](WorldSystem& s) { s.dispatchContacts(); });
    time_.inPhysicsStep_ = false;
    routines_.resume(RoutinePhase::AfterPhysicsStep);
  }
  lastFramePhysicsSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void World::frame(float realDelta) {
  // 1. Time.
  const float real = std::clamp(realDelta, 0.0f, time_.maximumDeltaTime_);
  time_.unscaledDeltaTime_ = real;
  time_.deltaTime_ = real * time_.timeScale_;
  time_.time_ += time_.deltaTime_;
  time_.realTime_ += real;
  // Filled with scaled time, so a time scale of 0 stops physics steps as well.
  time_.accumulator_ += time_.deltaTime_;
  ++time_.frameCount_;

  // 2. Physics steps (starts first, so nothing steps before it has started).
  runStarts();
  runPhysicsSteps();

  // 3. Input and widget events, then what outside services and workers queued for the game.
  eachSystem([&](WorldSystem& s) { s.processInput(); });
  eachSystem([&](WorldSystem& s) { s.deliverEvents(); });

  // 4. Start, then update.
  runStarts();
  runList(kUpdate, &Component::update);

  // 5. Routines and delayed calls that are due, then tweens.
  routines_.resume(RoutinePhase::Frame);
  eachSystem([&](WorldSystem& s) { s.afterUpdate(); });

  // 6. Late update, then the immediate-mode GUI.
  runList(kLateUpdate, &Component::lateUpdate);
  runList(kOnGui, &Component::onGui);
  eachSystem([&](WorldSystem& s) { s.drawGui(); });

  // 7. Render, then end-of-frame routines.
  eachSystem([&](WorldSystem& s) { s.render(); });
  routines_.resume(RoutinePhase::EndOfFrame);

  // 8. Destruction, then a requested scene change: it comes last so that no pass of this
  //    frame ever sees objects of two scenes.
  flushDestroyQueue();
  sceneManager_->applyPendingChange({});
}

void World::broadcast(const std::function<void(Component&)>& fn) {
  // Gathered first, because a hook may create or destroy objects during the calls. Whether a
  // component is enabled is checked only now, so one that an earlier hook disables still gets its
  // call.
  std::vector<Ref<Component>> targets;
  forEachObject([&](SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components_) {
      if (c->enabled_) targets.emplace_back(c.get());
    }
  });
  for (const Ref<Component>& c : targets) {
    if (Component* p = c.get()) fn(*p);
  }
}

void World::sendAppPause(bool paused) {
  eachSystem([&](WorldSystem& s) { s.appPaused(paused); });
  broadcast([paused](Component& c) { c.onAppPause(paused); });
  // After the hooks, so that preferences they set are written too.
  if (paused) flushPrefs();
}

void World::sendAppFocus(bool focused) {
  broadcast([focused](Component& c) { c.onAppFocus(focused); });
  if (!focused) flushPrefs();
}

void World::sendAppQuit() {
  eachSystem([&](WorldSystem& s) { s.appQuitting(); });
  broadcast([](Component& c) { c.onAppQuit(); });
  // Comes last, so that changes made by systems and components while quitting are still flushed.
  flushPrefs();
}

}  // namespace zq
