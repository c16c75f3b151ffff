// A list of calls set up in scene data (a button's click, a trigger's event): each names a
// target object, a component type on it, a public operation and its argument. Code may add
// listeners too.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/Ref.h"

namespace zq {

class SceneObject;
struct TypeDescription;
struct OperationInfo;

struct EventBinding {
  Ref<SceneObject> target;
  const TypeDescription* type = nullptr;
  const OperationInfo* operation = nullptr;
  /// Set instead of type/operation for operations of the object itself ("GameObject.SetActive").
  void (*objectCall)(SceneObject&, const Argument&) = nullptr;
  Argument argument;

  /// Calls the operation on the target with `arg` (the bound argument, or an event's value);
  /// does nothing once the target is gone.
  void invoke(const Argument& arg) const;
};

/// Operations every object offers to bindings under the component name "GameObject".
struct ObjectOperation {
  const char* name;
  ValueKind argument;
  void (*call)(SceneObject&, const Argument&);
};
const ObjectOperation* findObjectOperation(std::string_view name);
/// The operation whose call this is (to name a binding's operation), or nullptr.
const ObjectOperation* findObjectOperation(void (*call)(SceneObject&, const Argument&));

class EventList {
 public:
  /// Calls every binding whose target still exists, then every listener, in order.
  void invoke() const;
  void addBinding(EventBinding binding) { bindings_.push_back(std::move(binding)); }
  void addListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  void removeAllListeners() { listeners_.clear(); }
  const std::vector<EventBinding>& bindings() const { return bindings_; }
  bool empty() const { return bindings_.empty() && listeners_.empty(); }

 private:
  std::vector<EventBinding> bindings_;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace zq
