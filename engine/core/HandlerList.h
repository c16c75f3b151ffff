// Handlers of a code event (a device change, a configuration change), each tied to the
// component that subscribed: once that component is destroyed its handler is skipped and
// dropped, so a handler never runs on a subscriber that is gone. Handlers may subscribe and
// unsubscribe while the event runs; a handler added during a run waits for the next one.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace zq {

template <class... Args>
class HandlerList {
 public:
  using Handler = std::function<void(Args...)>;

  /// Adds `handler`, called while `owner` lives. Returns an id for remove().
  std::uint64_t add(Object& owner, Handler handler) {
    entries_.push_back(Entry{nextId_, Ref<Object>(owner), std::move(handler)});
    return nextId_++;
  }
  void remove(std::uint64_t id) {
    for (Entry& e : entries_) {
      if (e.id == id) e.handler = nullptr;
    }
    if (running_ == 0) prune();
  }
  /// Calls every handler whose owner still exists, in the order they were added.
  void invoke(Args... args) {
    ++running_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!entries_[i].owner || !entries_[i].handler) continue;
      Handler h = entries_[i].handler;  // the handler may unsubscribe itself
      h(args...);
    }
    --running_;
    if (running_ == 0) prune();
  }
  /// Handlers whose owners are alive.
  std::size_t size() const {
    std::size_t n = 0;
    for (const Entry& e : entries_) n += e.owner && e.handler ? 1 : 0;
    return n;
  }
  bool empty() const { return size() == 0; }

 private:
  struct Entry {
    std::uint64_t id;
    Ref<Object> owner;
    Handler handler;
  };
  void prune() {
    std::erase_if(entries_, [](const Entry& e) { return !e.owner || !e.handler; });
  }

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  int running_ = 0;
};

}  // namespace zq
