#include "game/course/RegisterCourse.h"

#include "engine/core/TypeRegistry.h"
#include "game/course/Checkpoint.h"
#include "game/course/DiamondPickup.h"
#include "game/course/DiamondSound.h"
#include "game/course/FinishPoint.h"
#include "game/course/resetObject.h"

namespace zq {

void registerCourseComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<Checkpoint>("Checkpoint");
  r.add<resetObject>("resetObject");
  r.add<FinishPoint>("FinishPoint");
  r.add<DiamondPickup>("DiamondPickup");
  r.add<DiamondSound>("DiamondSound");
}

}  // namespace zq
