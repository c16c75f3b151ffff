#include "game/RegisterComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/RegisterRender.h"

namespace zq {

// One registration call per line, engine modules first, then the game's folders.
void registerAllComponents() {
  registerAudioComponents();
  registerRenderComponents();
}

}  // namespace zq
