// The pause panel's buttons. The first Pause to wake while `instance` is empty takes the place;
// another one destroys its own object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Pause : public Component {
 public:
  static Ref<Pause> instance;
  bool paused = false;

  void awake() override;

  void Resume_Btn();
  /// Leaving for home: the game runs at normal speed again and the shooter's pause is off.
  void Home_Return();
  // Kept for the panel's bindings; they do nothing.
  void Resume() {}
  void Paused() {}
  void Update() {}

  static void describe(Describer<Pause>& d);
};

}  // namespace zq
