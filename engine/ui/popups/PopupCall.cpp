/*
 * Turns three strings from a template into a call on a live component. Invoke() looks up the type
 * and operation in the registry, parses the argument to the kind the operation takes, then
 * searches the world for a component to call. If any of these steps fails, it logs a warning and
 * calls nothing.
 */
#include "engine/ui/popups/PopupCall.h"

#include <charconv>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace zq {
namespace {

// A number must use up the whole text: "12" is accepted, "12px" and an empty text are refused.
// `out` may be written even on failure, so only the result tells whether it counts.
bool parseArgument(ValueKind kind, const std::string& text, Argument& out) {
  const char* end = text.data() + text.size();
  switch (kind) {
    case ValueKind::None: out = Argument::none(); return true;
    case ValueKind::Text: out = Argument::ofText(text); return true;
    case ValueKind::Bool:
      if (text != "true" && text != "false") return false;
      out = Argument::ofBool(text == "true");
      return true;
    case ValueKind::Int: {
      int v = 0;
      const auto r = std::from_chars(text.data(), end, v);
      out = Argument::ofInt(v);
      return r.ec == std::errc() && r.ptr == end;
    }
    case ValueKind::Float: {
      float v = 0.0f;
      const auto r = std::from_chars(text.data(), end, v);
      out = Argument::ofFloat(v);
      return r.ec == std::errc() && r.ptr == end;
    }
    // An object reference cannot be written as text, so such operations can't be called this way.
    case ValueKind::Object: return false;
  }
  return false;
}

}  // namespace

void PopupCall::Invoke() {
  const TypeDescription* type = ComponentRegistry::global().find(component);
  const OperationInfo* op = type ? type->operation(operation) : nullptr;
  Argument arg;
  // The null check comes first because the parse reads op->argument.
  if (!op || !parseArgument(op->argument, argument, arg)) {
    Log::warning("{}: PopupCall: {}.{}({}) is no operation", object().path(), component, operation, argument);
    return;
  }
  Component* found = nullptr;
  world().forEachObject([&](SceneObject& o) {
    // The walk has no early stop, so after the first match the remaining visits return at once.
    if (found || !o.activeInHierarchy()) return;
    for (const auto& c : o.components()) {
      if (c->enabled() && type->isInstance(*c)) {
        found = c.get();
        return;
      }
    }
  });
  if (!found) {
    Log::warning("{}: PopupCall: no active {} in the scene for {}", object().path(), component, operation);
    return;
  }
  // Called after the walk has ended, so an operation that creates or destroys objects doesn't do
  // so in the middle of it.
  op->call(*found, arg);
}

void PopupCall::describe(Describer<PopupCall>& d) {
  d.field("component", &PopupCall::component)
      .field("operation", &PopupCall::operation)
      .field("argument", &PopupCall::argument)
      .operation("Invoke", &PopupCall::Invoke);
}

}  // namespace zq
