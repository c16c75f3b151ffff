/*
 * Turns the ball's entry into four stored preferences, a position and a yaw, then requests its own
 * removal, which doubles as the latch against a second entry.
 */
#include "game/course/Checkpoint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void Checkpoint::onTriggerEnter(Collider& other) {
  // The object goes only at the end of the frame; a second entry before then must not act.
  if (object().destroyRequested() || !other.object().compareTag("Ball")) return;
  const glm::vec3 ball = other.object().transform().position();
  const glm::vec3 here = transform().position();
  // Starts from the ball's position and overrides it per axis: with the ball at (3, 1, 7) and the
  // checkpoint at (2, 0, 5), `spawnToCentre` gives (2, 1, 5), and `perfectYPos` on top gives (2,
  // 0, 5). `perfectYPos` alone changes nothing.
  glm::vec3 spawn = ball;
  if (spawnToCentre) {
    spawn.x = here.x;
    spawn.z = here.z;
    if (perfectYPos) spawn.y = here.y;
  }
  PreferenceStore& prefs = world().prefs();
  prefs.writeFloat(prefkey::ResXPos, spawn.x);
  prefs.writeFloat(prefkey::ResZPos, spawn.z);
  prefs.writeFloat(prefkey::ResYPos, spawn.y);
  prefs.writeInt(prefkey::AngleToSpawn, xAngle);
  world().destroy(object());
}

void Checkpoint::describe(Describer<Checkpoint>& d) {
  d.field("xAngle", &Checkpoint::xAngle)
      .field("spawnToCentre", &Checkpoint::spawnToCentre)
      .field("perfectYPos", &Checkpoint::perfectYPos);
}

}  // namespace zq
