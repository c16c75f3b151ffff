/*
 * Looks up component types by name and turns references and event bindings into scene data and
 * back into calls. Descriptions are filled in once at registration and then read through const
 * pointers. A binding runs either an object operation from the fixed table here or an operation of
 * a described component type.
 */
#include "engine/core/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace zq {

const char* valueKindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::None: return "none";
    case ValueKind::Int: return "int";
    case ValueKind::Float: return "float";
    case ValueKind::Bool: return "bool";
    case ValueKind::Text: return "text";
    case ValueKind::Object: return "object";
  }
  return "none";
}

std::string kindError(const char* expected, const nlohmann::json& got) {
  std::string shown = got.dump();
  // 37 characters plus the three dots make 40, so a long value cannot flood the message.
  if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
  return std::string("expected ") + expected + ", got " + shown;
}

std::string readReferenceId(const nlohmann::json& v, std::string& id, bool& isNull) {
  // Null is a valid reference: it returns no error, sets isNull and leaves id untouched. Callers
  // must test isNull before they use id.
  isNull = v.is_null();
  if (isNull) return {};
  if (v.is_object() && v.size() == 1 && v.contains("ref") && v["ref"].is_string()) {
    id = v["ref"].get<std::string>();
    return {};
  }
  return kindError("a reference {\"ref\": \"id\"} or null", v);
}

nlohmann::json writeReference(const SceneObject* o) {
  if (!o) return nullptr;
  return {{"ref", o->path()}};
}

nlohmann::json writeBinding(const EventBinding& b, bool withArgument) {
  nlohmann::json out = {{"target", b.target ? b.target->path() : std::string()}};
  ValueKind kind = ValueKind::None;
  if (b.objectCall) {
    // The binding holds only the function pointer, so the name and argument kind are found by
    // comparing pointers with the table.
    const ObjectOperation* op = findObjectOperation(b.objectCall);
    out["component"] = "GameObject";
    out["operation"] = op ? op->name : "?";
    kind = op ? op->argument : ValueKind::None;
  } else {
    out["component"] = b.type ? b.type->name : std::string("?");
    out["operation"] = b.operation ? b.operation->name : std::string("?");
    kind = b.operation ? b.operation->argument : ValueKind::None;
  }
  if (!withArgument) return out;
  const Argument& a = b.argument;
  // The operation's declared kind, not the argument itself, decides which member is written. An
  // operation without an argument gets no "argument" key.
  switch (kind) {
    case ValueKind::None: break;
    case ValueKind::Int: out["argument"] = a.intValue; break;
    case ValueKind::Float: out["argument"] = a.floatValue; break;
    case ValueKind::Bool: out["argument"] = a.boolValue; break;
    case ValueKind::Text: out["argument"] = a.text; break;
    case ValueKind::Object: out["argument"] = writeReference(a.object.get()); break;
  }
  return out;
}

const FieldInfo* TypeDescription::field(std::string_view n) const {
  for (const FieldInfo& f : fields) {
    if (f.name == n) return &f;
  }
  return nullptr;
}

const OperationInfo* TypeDescription::operation(std::string_view n) const {
  for (const OperationInfo& o : operations) {
    if (o.name == n) return &o;
  }
  return nullptr;
}

ComponentRegistry& ComponentRegistry::global() {
  // Built on the first call, so it is ready however early a type registers.
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::reportDuplicate(const std::string& name) {
  Log::error("component type name '{}' is registered by two different types; the first one keeps it", name);
}

const TypeDescription* ComponentRegistry::find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

std::vector<const TypeDescription*> ComponentRegistry::all() const {
  std::vector<const TypeDescription*> out;
  // The map is sorted, so the list comes out in name order, whatever the order of registration.
  for (const auto& [name, d] : types_) out.push_back(d.get());
  return out;
}

namespace {
void setActive(SceneObject& o, const Argument& a) { o.setActive(a.boolValue); }
// Both findObjectOperation overloads search this table, one by name and one by function. Each
// function should appear once, or writeBinding would give the name of its first row.
constexpr ObjectOperation kObjectOperations[] = {
    {"SetActive", ValueKind::Bool, &setActive},
};
}  // namespace

const ObjectOperation* findObjectOperation(std::string_view name) {
  for (const ObjectOperation& op : kObjectOperations) {
    if (name == op.name) return &op;
  }
  return nullptr;
}

const ObjectOperation* findObjectOperation(void (*call)(SceneObject&, const Argument&)) {
  for (const ObjectOperation& op : kObjectOperations) {
    if (call == op.call) return &op;
  }
  return nullptr;
}

void EventBinding::invoke(const Argument& arg) const {
  SceneObject* t = target.get();
  // A target that is gone makes the event do nothing, without a warning.
  if (!t) return;
  if (objectCall) {
    objectCall(*t, arg);
    return;
  }
  if (!operation || !type) return;
  for (const auto& c : t->components()) {
    // Only the first matching component in the object's order gets the call.
    if (type->isInstance(*c)) {
      operation->call(*c, arg);
      return;
    }
  }
  Log::warning("event target '{}' has no {} for {}", t->name(), type->name, operation->name);
}

void EventList::invoke() const {
  // Bindings run first, each with its stored argument; listeners added by code follow and take
  // none.
  for (const EventBinding& b : bindings_) b.invoke(b.argument);
  for (const auto& fn : listeners_) fn();
}

}  // namespace zq
