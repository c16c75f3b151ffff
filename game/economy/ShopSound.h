// Plays the sound source on an object, when it has one (a missing sound is skipped).
#pragma once

namespace zq {

class SceneObject;

void playSoundOn(SceneObject* object);

}  // namespace zq
