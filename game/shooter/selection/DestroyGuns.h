// A gun a button takes away.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace zq::Strikeframe {

class DestroyGuns : public Component {
 public:
  void DestroyWeapons() { world().destroy(object()); }

  static void describe(Describer<DestroyGuns>& d) { d.operation("DestroyWeapons", &DestroyGuns::DestroyWeapons); }
};

}  // namespace zq::Strikeframe
