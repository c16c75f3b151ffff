/*
 * Leaves the whole delay to the world's timed destroy, requested once at start, so no countdown is
 * kept here.
 */
#include "game/course/ParticalDestroy.h"

#include "engine/core/World.h"

namespace zq {

void ParticalDestroy::start() { world().destroy(object(), time); }

}  // namespace zq
