// The generic scene singleton of the shooter: Instance() finds the one T in the loaded scenes,
// or makes one that survives scene loads. T derives from Singleton<T> and names itself:
//
//   class InputController : public Utility::Singleton<InputController> {
//    public:
//     static constexpr std::string_view kSingletonName = "InputController";
//     ...
//
// Instance() returns nothing once the application is quitting: set when the application
// quits (not when the instance's object is destroyed, which a scene change does, after which
// the next scene's T is found again). An abstract T is never created: with none in the
// scene Instance() logs once and returns nothing.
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

  static T* Instance() {
    if (applicationIsQuitting) {
      Log::warning("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                   T::kSingletonName);
      return nullptr;
    }
    std::lock_guard<std::mutex> guard(lock());
    if (T* existing = instance().get()) return existing;
    World* world = World::current();
    if (!world) return nullptr;
    std::vector<T*> found = world->findObjectsOfType<T>();
    if (found.size() > 1) {
      Log::error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
                 "scene might fix it.");
    }
    if (!found.empty()) {
      instance() = found.front();
      reportedMissing() = false;
      return found.front();
    }
    if constexpr (std::is_abstract_v<T>) {
      if (!reportedMissing()) {
        reportedMissing() = true;
        Log::error("[Singleton] No '{}' in the scene, and an abstract type is not created; returning null.",
                   T::kSingletonName);
      }
      return nullptr;
    } else {
      SceneObject& holder = world->createObject("(singleton) " + std::string(T::kSingletonName));
      T& made = holder.addComponent<T>();
      instance() = &made;
      world->keepAcrossLoads(holder);
      return &made;
    }
  }

  void onAppQuit() override { applicationIsQuitting = true; }

 private:
  static Ref<T>& instance() {
    static Ref<T> ref;
    return ref;
  }
  static std::mutex& lock() {
    static std::mutex m;
    return m;
  }
  static bool& reportedMissing() {
    static bool reported = false;
    return reported;
  }
};

}  // namespace zq::Strikeframe::Utility
