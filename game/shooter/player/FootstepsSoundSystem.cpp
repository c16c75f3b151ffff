/*
 * Plays surface sounds in two stages: the first Play turns a ray hit into a surface name, the
 * second matches that name against the list and plays from it. Climbing enters at the second stage
 * with a name already known.
 */
#include "game/shooter/player/FootstepsSoundSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace zq::Strikeframe {

void FootstepsSoundSystem::Play(const std::vector<FootstepSurface>& surfaceList, const Transform& player,
                                AudioSource* audioSource) {
  World* world = player.object().world();
  PhysicsWorld* physics = world ? world->service<PhysicsWorld>() : nullptr;
  if (!physics || !audioSource) return;
  RaycastHit hit;
  if (!physics->raycast(player.position(), glm::vec3(0.0f, -1.0f, 0.0f), hit)) return;
  const Collider* collider = hit.collider.get();
  // A hit without a collider or shared material still goes on to the list, under the fallback
  // name.
  const std::string_view surface = collider && collider->hasSharedMaterial() ? std::string_view(collider->material().name)
                                                                             : kNotDefined;
  Play(surfaceList, surface, audioSource);
}

void FootstepsSoundSystem::Play(const std::vector<FootstepSurface>& climbSurfaceList, std::string_view surfaceName,
                                AudioSource* audioSource) {
  if (!audioSource) return;
  if (surfaceName.empty()) surfaceName = kNotDefined;
  Random& random = audioSource->world().random();
  for (const FootstepSurface& entry : climbSurfaceList) {
    // There is no break after a match, so two entries of the same name both play. Entries without
    // clips are skipped, as there is nothing to pick from.
    if (entry.SurfaceName != surfaceName || entry.FootStepsSound.empty()) continue;
    // Relies on range leaving out its upper bound: with 3 clips the pick must be 0 to 2.
    const int pick = random.range(0, static_cast<int>(entry.FootStepsSound.size()));
    audioSource->playOneShot(entry.FootStepsSound[static_cast<std::size_t>(pick)]);
  }
}

}  // namespace zq::Strikeframe
