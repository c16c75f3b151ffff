// Lets a button of a popup template call into the scene that shows the popup: a template is
// built at run time and cannot name the scene's objects, so this names a component type and
// an operation, and Invoke calls it on the first active component of that type.
//
//   {"type": "PopupCall", "fields": {"component": "BallController", "operation": "Retry"}}
//   button: {"target": "retry", "component": "PopupCall", "operation": "Invoke"}
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class PopupCall : public Component {
 public:
  /// A registered component type.
  std::string component;
  std::string operation;
  /// The operation's argument as text (parsed for number and true/false arguments).
  std::string argument;

  /// Calls the operation; one warning when the scene has no such component or the type no
  /// such operation.
  void Invoke();

  static void describe(Describer<PopupCall>& d);
};

}  // namespace zq
