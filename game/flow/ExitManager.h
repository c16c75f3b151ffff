// A quit button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

// Holds no state; its one operation is registered by name and passes the request on.
class ExitManager : public Component {
 public:
  void QuitGame();

  static void describe(Describer<ExitManager>& d) { d.operation("QuitGame", &ExitManager::QuitGame); }
};

}  // namespace zq
