// The gun-selection relay, receiving side: when it starts while the scene's game manager holds
// the request, it clicks its button (which opens the gun selection panel).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace zq {

class DumpScript : public Component {
 public:
  Ref<Button> btn;

  void start() override;

  static void describe(Describer<DumpScript>& d) { d.field("btn", &DumpScript::btn); }
};

}  // namespace zq
