// Keeps the running routines and delayed calls of one world and resumes each in the frame
// phase its wait belongs to. Storage is reserved up front and reused, so waiting routines
// cost no allocation per frame.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace zq {

enum class RoutinePhase { AfterPhysicsStep, Frame, EndOfFrame };

class RoutineScheduler {
 public:
  /// Routines started here wait on `time` (the owning world's clock), which must outlive it.
  explicit RoutineScheduler(const Time& time);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Runs the routine at once up to its first wait; its owner stops it by deactivation.
  RoutineId start(Component* owner, Routine routine);
  void stop(RoutineId id);
  void stopOwnedBy(const Component* owner);
  /// Resumes every routine whose wait ends in `phase`; in the frame phase also due delayed calls.
  void resume(RoutinePhase phase);

  void invokeAfter(Component* owner, double dueGameTime, std::function<void()> fn);
  void cancelInvokes(const Component* owner);

  /// Routines alive (running or waiting).
  std::size_t routineCount() const;
  std::size_t pendingInvokeCount() const;

 private:
  struct Entry {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::uint64_t id = 0;
    bool running = false;
    bool stopRequested = false;
  };
  struct Invoke {
    Component* owner = nullptr;
    double due = 0.0;
    std::function<void()> fn;
  };

  bool due(const RoutineWait& w, RoutinePhase phase) const;
  void run(std::size_t index);
  void destroyEntry(Entry& e);
  void compact();

  const Time& time_;
  std::vector<Entry> entries_;
  std::vector<Invoke> invokes_;
  std::uint64_t nextId_ = 1;
  int passDepth_ = 0;
};

}  // namespace zq
