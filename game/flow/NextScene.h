// A keyboard key that presses the UI button on the same object (N unless set otherwise), and
// the pointer lock the screen wants.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Key.h"

namespace zq {

class NextScene : public Component {
 public:
  /// The key's name ("N", "Return", "Space"; see the input script key names).
  std::string Input = "N";
  /// Lock the mouse pointer while this screen is up; the pointer shows only when unlocked.
  bool LockCursor = false;

  void start() override;
  void update() override;

  static void describe(Describer<NextScene>& d);

 private:
  std::optional<Key> key_;
};

}  // namespace zq
