// The generic scene singleton of the shooter: Instance() answers the one T of the loaded
// scenes. T derives from Singleton<T> and names itself:
//
//   class InputController : public Utility::Singleton<InputController> {
//    public:
//     static constexpr std::string_view kSingletonName = "InputController";
//     ...
//
// Every T makes itself known when it wakes; the first one still alive is the instance (more
// than one alive is reported). With none, Instance(world) makes one that survives scene loads,
// except for an abstract T, which is never made: then one line in the log and nothing.
// Instance() returns nothing once the application is quitting: set when the application
// quits, not when the instance's object is destroyed (a scene change does that, and the next
// scene's T is found again). A T that wakes afterwards belongs to a new run (a second play in
// one process) and clears it.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace zq::Strikeframe::Utility {

template <class T>
class Singleton : public Component {
 public:
  /// Set when the application quits; Instance() then returns nothing.
  static inline bool applicationIsQuitting = false;

  /// The instance, or null (an abstract T, or none awake and no world given to make one in).
  static T* Instance() { return lookUp(nullptr); }
  /// The same, making one in `world` when there is none.
  static T* Instance(World& world) { return lookUp(&world); }

  /// Derived types that override awake call this first.
  void awake() override {
    std::lock_guard<std::recursive_mutex> guard(lock());
    applicationIsQuitting = false;
    if (T* self = dynamic_cast<T*>(this)) awake_().push_back(self);
  }
  void onAppQuit() override { applicationIsQuitting = true; }

 private:
  static T* lookUp(World* world) {
    if (applicationIsQuitting) {
      Log::warning("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                   T::kSingletonName);
      return nullptr;
    }
    std::lock_guard<std::recursive_mutex> guard(lock());
    if (T* existing = instance().get()) return existing;
    std::vector<Ref<T>>& known = awake_();
    std::erase_if(known, [](const Ref<T>& r) { return r.empty(); });
    if (!known.empty()) {
      if (known.size() > 1) {
        Log::error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
            "scene might fix it.");
      }
      instance() = known.front();
      reportedMissing() = false;
      return instance().get();
    }
    if constexpr (std::is_abstract_v<T>) {
      if (!reportedMissing()) {
        reportedMissing() = true;
        Log::error("[Singleton] No '{}' in the scene, and an abstract type is never created; returning null.",
                   T::kSingletonName);
      }
      return nullptr;
    } else {
      if (!world) return nullptr;
      SceneObject& holder = world->createObject("(singleton) " + std::string(T::kSingletonName));
      T& made = holder.template addComponent<T>();
      instance() = &made;
      world->keepAcrossLoads(holder);
      return &made;
    }
  }

  static Ref<T>& instance() {
    static Ref<T> ref;
    return ref;
  }
  // Every T that woke, in order; the dead are dropped on the next look-up.
  static std::vector<Ref<T>>& awake_() {
    static std::vector<Ref<T>> known;
    return known;
  }
  static std::recursive_mutex& lock() {
    static std::recursive_mutex m;  // a T made under the lock registers itself as it wakes
    return m;
  }
  static bool& reportedMissing() {
    static bool reported = false;
    return reported;
  }
};

}  // namespace zq::Strikeframe::Utility
