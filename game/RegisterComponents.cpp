#include "game/RegisterComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/RegisterRender.h"
#include "engine/ui/RegisterUiComponents.h"
#include "game/ball/RegisterCameraRig.h"
#include "game/course/RegisterCourse.h"

namespace zq {

// One registration call per line, engine modules first, then the game's folders.
void registerAllComponents() {
  registerAudioComponents();
  registerRenderComponents();
  registerUiComponents();
  registerCameraRigComponents();
  registerCourseComponents();
}

}  // namespace zq
