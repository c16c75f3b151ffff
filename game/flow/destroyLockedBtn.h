// A lock overlay over a course level's button: gone once a finish opened that level
// ("LevelPassed" at or above `levelToUnlock`). Holding Space and R together is a developer
// reset of "LevelPassed" to 0, seen the next time the screen starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class destroyLockedBtn : public Component {
 public:
  int levelToUnlock = 0;

  void start() override;
  void update() override;

  static void describe(Describer<destroyLockedBtn>& d) {
    d.field("levelToUnlock", &destroyLockedBtn::levelToUnlock);
  }
};

}  // namespace zq
