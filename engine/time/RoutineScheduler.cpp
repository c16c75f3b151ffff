/*
 * Runs one world's coroutines and delayed calls. start() runs a routine to its first wait; later
 * resume() asks due() about each stored wait and runs the routines that are ready. Routines and
 * calls may start or stop others in the middle of a pass, so dead entries are only emptied in
 * place. compact() removes them once passDepth_ is back to 0, which keeps the indices of every
 * pass under way valid.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace zq {

void Routine::promise_type::unhandled_exception() {
  // The language calls this inside a handler, so the bare throw raises the routine's own exception
  // again to read it. Returning normally takes the routine to its final suspend, where run() finds
  // it done and destroys it.
  try {
    throw;
  } catch (const std::exception& e) {
    Log::error("routine stopped by an exception: {}", e.what());
  } catch (...) {
    Log::error("routine stopped by an unknown exception");
  }
}

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {
  entries_.reserve(256);
  invokes_.reserve(64);
}

RoutineScheduler::~RoutineScheduler() {
  for (Entry& e : entries_) {
    if (e.handle) e.handle.destroy();
  }
}

RoutineId RoutineScheduler::start(Component* owner, Routine routine) {
  // Ownership of the frame passes to entries_ here; an empty routine yields a default id.
  Routine::Handle h = routine.release();
  if (!h) return {};
  // Must be set before the first resume, because the awaiters read the clock as they suspend.
  h.promise().time = &time_;
  const std::uint64_t id = nextId_++;
  entries_.push_back(Entry{h, owner, id});
  ++passDepth_;
  run(entries_.size() - 1);
  --passDepth_;
  if (passDepth_ == 0) compact();
  return RoutineId{id};
}

void RoutineScheduler::destroyEntry(Entry& e) {
  if (e.handle) e.handle.destroy();
  e.handle = {};
  e.owner = nullptr;
}

void RoutineScheduler::run(std::size_t index) {
  entries_[index].running = true;
  // Clears the wait just served. If the routine suspends without setting a new one, it stays at
  // None and is due in the next Frame pass.
  entries_[index].handle.promise().wait = RoutineWait{};
  Routine::Handle h = entries_[index].handle;
  h.resume();
  // The routine may have started others (entries_ may have moved) or asked to stop itself.
  Entry& e = entries_[index];
  e.running = false;
  if (h.done() || e.stopRequested) destroyEntry(e);
}

void RoutineScheduler::stop(RoutineId id) {
  for (Entry& e : entries_) {
    if (e.id != id.value || !e.handle) continue;
    if (e.running) {
      // A coroutine cannot be destroyed while it is executing, so run() does it at the next
      // suspend.
      e.stopRequested = true;
    } else {
      destroyEntry(e);
    }
  }
}

void RoutineScheduler::stopOwnedBy(const Component* owner) {
  for (Entry& e : entries_) {
    if (e.owner != owner || !e.handle) continue;
    if (e.running) {
      e.stopRequested = true;
    } else {
      destroyEntry(e);
    }
  }
}

bool RoutineScheduler::due(const RoutineWait& w, RoutinePhase phase) const {
  switch (w.kind) {
    case WaitKind::PhysicsStep:
      // A wait begun at step count 7 ends once the count is 8 or more.
      return phase == RoutinePhase::AfterPhysicsStep && time_.physicsStepCount() > w.physicsStep;
    case WaitKind::EndOfFrame:
      // Needs no frame test: a routine that waits for the end of frame again during this pass has
      // had its turn, so it resumes in the next one.
      return phase == RoutinePhase::EndOfFrame;
    case WaitKind::None:
      return phase == RoutinePhase::Frame;
    default:
      break;
  }
  // Frame-phase waits always let at least one frame pass, like a yield.
  if (phase != RoutinePhase::Frame || time_.frameCount() <= w.frame) return false;
  switch (w.kind) {
    case WaitKind::GameSeconds: return time_.time() >= w.until;
    case WaitKind::RealSeconds: return time_.realTime() >= w.until;
    case WaitKind::NextFrame: return true;
    case WaitKind::Condition: return w.test(w.testState);
    default: return false;
  }
}

void RoutineScheduler::resume(RoutinePhase phase) {
  ++passDepth_;
  const std::size_t count = entries_.size();  // routines started during the pass wait for the next
  for (std::size_t i = 0; i < count; ++i) {
    if (!entries_[i].handle || entries_[i].running) continue;
    if (due(entries_[i].handle.promise().wait, phase)) run(i);
  }
  if (phase == RoutinePhase::Frame) {
    const std::size_t invokeCount = invokes_.size();
    for (std::size_t i = 0; i < invokeCount; ++i) {
      // Calls run in the order they were added, not by due time.
      if (!invokes_[i].fn || invokes_[i].due > time_.time()) continue;
      // Moved out before the call, since fn may add calls and so move the storage. The slot is
      // then emptied explicitly, because a moved-from function need not be empty.
      std::function<void()> fn = std::move(invokes_[i].fn);
      invokes_[i].fn = nullptr;
      fn();
    }
  }
  --passDepth_;
  if (passDepth_ == 0) compact();
}

void RoutineScheduler::invokeAfter(Component* owner, double dueGameTime, std::function<void()> fn) {
  invokes_.push_back(Invoke{owner, dueGameTime, std::move(fn)});
}

void RoutineScheduler::cancelInvokes(const Component* owner) {
  for (Invoke& inv : invokes_) {
    // Emptied, not erased, so a pass over invokes_ keeps its place.
    if (inv.owner == owner) inv.fn = nullptr;
  }
}

void RoutineScheduler::compact() {
  // remove_if keeps the order, so routines go on being resumed in the order they were started.
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.handle; }),
                 entries_.end());
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const Invoke& i) { return !i.fn; }),
                 invokes_.end());
}

std::size_t RoutineScheduler::routineCount() const {
  // A routine asked to stop no longer counts, even while it runs on to its next suspend.
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle && !e.stopRequested; }));
}

std::size_t RoutineScheduler::pendingInvokeCount() const {
  return static_cast<std::size_t>(
      std::count_if(invokes_.begin(), invokes_.end(), [](const Invoke& i) { return static_cast<bool>(i.fn); }));
}

}  // namespace zq
