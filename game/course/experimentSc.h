// Hides one object when it starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class experimentSc : public Component {
 public:
  Ref<SceneObject> obj;

  void start() override;

  static void describe(Describer<experimentSc>& d) { d.field("obj", &experimentSc::obj); }
};

}  // namespace zq
