/*
 * Tolerates a null object, so callers can pass an unset reference directly.
 */
#include "game/economy/ShopSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace zq {

void playSoundOn(SceneObject* object) {
  if (!object) return;
  if (AudioSource* source = object->getComponent<AudioSource>()) source->play();
}

}  // namespace zq
