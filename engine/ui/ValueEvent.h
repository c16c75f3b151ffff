// A widget event that carries a value (a toggle's new state, a slider's new value, a
// dropdown's new index). Each binding from scene data either passes that value to its
// operation (a dynamic binding: the binding names an operation taking this value's type and
// gives no "argument") or calls its operation with the binding's own argument, as plain
// event lists do. Code may add listeners that receive the value.
//
//   "onValueChanged": [
//     {"target": "settings", "component": "Settings", "operation": "SetQualityLevel"},     gets the index
//     {"target": "panel", "component": "GameObject", "operation": "SetActive", "argument": true}
//   ]
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EventList.h"
#include "engine/core/FieldCodec.h"

namespace zq {

/// The kind of value a binding from scene data would receive, or None when `binding` (JSON)
/// names nothing known; used to tell dynamic bindings from ones with their own argument.
ValueKind boundOperationKind(const nlohmann::json& binding);

template <class T>
struct ValueKindOf;
template <>
struct ValueKindOf<bool> {
  static constexpr ValueKind kind = ValueKind::Bool;
  static Argument make(bool v) { return Argument::ofBool(v); }
};
template <>
struct ValueKindOf<int> {
  static constexpr ValueKind kind = ValueKind::Int;
  static Argument make(int v) { return Argument::ofInt(v); }
};
template <>
struct ValueKindOf<float> {
  static constexpr ValueKind kind = ValueKind::Float;
  static Argument make(float v) { return Argument::ofFloat(v); }
};

template <class T>
class ValueEvent {
 public:
  struct Entry {
    EventBinding binding;
    bool dynamic = false;  // receives the event's value instead of its own argument
  };

  /// Calls every binding whose target still exists, then every listener, in order.
  void invoke(T value) const {
    for (const Entry& e : bindings_) e.binding.invoke(e.dynamic ? ValueKindOf<T>::make(value) : e.binding.argument);
    for (const auto& fn : listeners_) fn(value);
  }
  void addBinding(EventBinding binding, bool dynamic) { bindings_.push_back(Entry{std::move(binding), dynamic}); }
  void addListener(std::function<void(T)> fn) { listeners_.push_back(std::move(fn)); }
  void removeAllListeners() { listeners_.clear(); }
  const std::vector<Entry>& bindings() const { return bindings_; }
  bool empty() const { return bindings_.empty() && listeners_.empty(); }

 private:
  std::vector<Entry> bindings_;
  std::vector<std::function<void(T)>> listeners_;
};

using BoolEvent = ValueEvent<bool>;
using IntEvent = ValueEvent<int>;
using FloatEvent = ValueEvent<float>;

template <class T>
struct FieldCodec<ValueEvent<T>> {
  static const char* typeName() { return "event"; }
  static std::string read(const nlohmann::json& v, ValueEvent<T>& out, FieldContext& ctx) {
    if (!v.is_array()) return kindError("a list of bindings", v);
    ValueEvent<T> event;
    for (std::size_t i = 0; i < v.size(); ++i) {
      const nlohmann::json& item = v[i];
      const bool dynamic = item.is_object() && !item.contains("argument") &&
                           boundOperationKind(item) == ValueKindOf<T>::kind;
      EventBinding b;
      std::string err;
      if (dynamic) {
        // The loader wants an argument for an operation that takes one; the value replaces it.
        nlohmann::json withArgument = item;
        withArgument["argument"] = T{};
        err = ctx.readBinding(withArgument, b);
      } else {
        err = ctx.readBinding(item, b);
      }
      if (!err.empty()) return "binding " + std::to_string(i) + ": " + err;
      event.addBinding(std::move(b), dynamic);
    }
    out = std::move(event);
    return {};
  }
  static nlohmann::json write(const ValueEvent<T>& v) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : v.bindings()) out.push_back(writeBinding(e.binding, !e.dynamic));
    return out;
  }
};

}  // namespace zq
