/*
 * Finds out which kind of argument the operation named by a JSON binding takes, so that the event
 * codec can tell a binding that receives the event's value from one that doesn't.
 */
#include "engine/ui/ValueEvent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace zq {


ValueKind boundOperationKind(const nlohmann::json& binding) {
  if (!binding.is_object()) return ValueKind::None;
  auto component = binding.find("component");
  auto operation = binding.find("operation");
  if (component == binding.end() || operation == binding.end() || !component->is_string() || !operation->is_string()) {
    return ValueKind::None;
  }
  const std::string& typeName = component->get_ref<const std::string&>();
  const std::string& opName = operation->get_ref<const std::string&>();
  // Operations on the object itself have their own table, apart from the component registry.
  if (typeName == "GameObject") {
    const ObjectOperation* op = findObjectOperation(opName);
    return op ? op->argument : ValueKind::None;
  }
  const TypeDescription* type = ComponentRegistry::global().find(typeName);
  const OperationInfo* op = type ? type->operation(opName) : nullptr;
  // None covers an unknown name as well as an operation without argument.
  return op ? op->argument : ValueKind::None;
}

}  // namespace zq
