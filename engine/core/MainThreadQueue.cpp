#include "engine/core/MainThreadQueue.h"

#include <algorithm>

#include "engine/core/World.h"

namespace zq {
namespace {
// Frame deltas add up in float steps (0.02f is a little under 0.02), so a callback due after
// exactly N frames must not slip to N+1; a tenth of a millisecond is far below any frame.
constexpr double kDueTolerance = 1e-4;
}  // namespace

MainThreadQueue::MainThreadQueue(World& world) : world_(world) {
  entries_.reserve(32);
  due_.reserve(32);
}

// Entries holding a worker's future wait for that worker as they go, so no thread outlives the world.
MainThreadQueue::~MainThreadQueue() = default;

MainThreadQueue& MainThreadQueue::of(World& world) {
  if (MainThreadQueue* q = world.service<MainThreadQueue>()) return *q;
  MainThreadQueue& q = world.ownService(std::make_unique<MainThreadQueue>(world));
  world.addSystem(&q);
  return q;
}

void MainThreadQueue::post(double delay, std::function<void()> fn, Ref<Object> owner) {
  push(delay, std::move(fn), owner, {});
}

void MainThreadQueue::push(double delay, std::function<void()> fn, Ref<Object> owner,
                           std::function<void()> waitForWorker) {
  Entry e;
  e.due = now_ + std::max(0.0, delay);
  e.order = nextOrder_++;
  e.fn = std::move(fn);
  e.owned = !owner.empty();
  e.owner = owner;
  e.waitForWorker = std::move(waitForWorker);
  entries_.push_back(std::move(e));
}

void MainThreadQueue::deliverEvents() {
  if (!paused_) now_ += world_.time().unscaledDeltaTime();
  if (entries_.empty()) return;
  const double now = now_ + kDueTolerance;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].due <= now) {
      due_.push_back(std::move(entries_[i]));
    } else {
      if (kept != i) entries_[kept] = std::move(entries_[i]);
      ++kept;
    }
  }
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
  if (due_.empty()) return;
  std::sort(due_.begin(), due_.end(),
            [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  // Callbacks may post more; those wait for the next step, so a chain cannot spin here.
  for (Entry& e : due_) {
    if (e.waitForWorker) e.waitForWorker();
    if (e.owned && e.owner.empty()) continue;
    e.fn();
  }
  due_.clear();
}

}  // namespace zq
