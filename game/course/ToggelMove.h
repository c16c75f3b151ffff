// A platform that slides back and forth: MoveRight and MoveLeft play its animator's states
// "toggelmoveRight" and "toggelmoveLeft". Scenes call them from the clips' own events (each
// clip ends by calling the other) or from bindings.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class ToggelMove : public Component {
 public:
  /// Its own animator, looked up at start.
  Ref<Animator> anim;

  void start() override;
  void MoveRight();
  void MoveLeft();

  static void describe(Describer<ToggelMove>& d) {
    d.operation("MoveRight", &ToggelMove::MoveRight).operation("MoveLeft", &ToggelMove::MoveLeft);
  }
};

}  // namespace zq
