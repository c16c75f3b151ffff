#include "engine/ui/ValueEvent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace zq {

void invokeBinding(const EventBinding& b, const Argument& argument) {
  SceneObject* target = b.target.get();
  if (!target) return;
  if (b.objectCall) {
    b.objectCall(*target, argument);
    return;
  }
  if (!b.operation || !b.type) return;
  for (const auto& c : target->components()) {
    if (b.type->isInstance(*c)) {
      b.operation->call(*c, argument);
      return;
    }
  }
  Log::warning("event target '{}' has no {} for {}", target->name(), b.type->name, b.operation->name);
}

ValueKind boundOperationKind(const nlohmann::json& binding) {
  if (!binding.is_object()) return ValueKind::None;
  auto component = binding.find("component");
  auto operation = binding.find("operation");
  if (component == binding.end() || operation == binding.end() || !component->is_string() || !operation->is_string()) {
    return ValueKind::None;
  }
  const std::string& typeName = component->get_ref<const std::string&>();
  const std::string& opName = operation->get_ref<const std::string&>();
  if (typeName == "GameObject") {
    const ObjectOperation* op = findObjectOperation(opName);
    return op ? op->argument : ValueKind::None;
  }
  const TypeDescription* type = ComponentRegistry::global().find(typeName);
  const OperationInfo* op = type ? type->operation(opName) : nullptr;
  return op ? op->argument : ValueKind::None;
}

}  // namespace zq
