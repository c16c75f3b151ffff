// A menu camera that steps aside in the garage scenes, which bring their own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class MenuCamera : public Component {
 public:
  void start() override;

  static void describe(Describer<MenuCamera>&) {}
};

}  // namespace zq
