// An event that code subscribes handlers to, as outside SDKs offer them: subscribe returns a
// token, unsubscribe takes it back. Handlers subscribed or removed while the event is being
// raised take effect from the next raise.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace zq {

struct SignalToken {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

template <class... Args>
class Signal {
 public:
  SignalToken subscribe(std::function<void(Args...)> handler) {
    const SignalToken token{nextToken_++};
    // While raising, the running handler lives in handlers_, which must not move under it.
    (raising_ > 0 ? added_ : handlers_).push_back(Handler{token.value, std::move(handler)});
    return token;
  }
  /// Removes the handler; an empty or unknown token does nothing.
  void unsubscribe(SignalToken& token) {
    for (std::vector<Handler>* list : {&handlers_, &added_}) {
      for (Handler& h : *list) {
        if (h.token == token.value) h.token = 0;
      }
    }
    token = {};
    if (raising_ == 0) compact();
  }

  void raise(Args... args) {
    ++raising_;
    const std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (handlers_[i].token != 0) handlers_[i].fn(args...);
    }
    if (--raising_ == 0) compact();
  }

  std::size_t handlerCount() const {
    std::size_t n = 0;
    for (const std::vector<Handler>* list : {&handlers_, &added_}) {
      for (const Handler& h : *list) n += h.token != 0 ? 1 : 0;
    }
    return n;
  }

 private:
  struct Handler {
    std::uint64_t token;
    std::function<void(Args...)> fn;
  };
  void compact() {
    for (Handler& h : added_) handlers_.push_back(std::move(h));
    added_.clear();
    std::erase_if(handlers_, [](const Handler& h) { return h.token == 0; });
  }

  std::vector<Handler> handlers_;
  std::vector<Handler> added_;
  std::uint64_t nextToken_ = 1;
  int raising_ = 0;
};

}  // namespace zq
