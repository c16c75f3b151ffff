#include "game/course/timeOutDestroy.h"

#include "engine/core/World.h"

namespace zq {

void timeOutDestroy::physicsStep() {
  a += kStep;
  // The request check keeps any step that still runs after the first request from asking again.
  if (a > time && !object().destroyRequested()) world().destroy(object());
}

}  // namespace zq
