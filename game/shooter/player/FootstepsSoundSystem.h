// Footstep and climbing sounds by surface: the surface is the physics material of what lies
// straight below the player (or the ladder's material when climbing), "Not Defined" without
// one; every list entry of that surface plays one of its sounds, chosen at random.
#pragma once

#include <string_view>
#include <vector>

#include "game/shooter/player/FootstepSurface.h"

namespace zq {
class AudioSource;
class Transform;
class World;
}  // namespace zq

namespace zq::Strikeframe {

class FootstepsSoundSystem {
 public:
  /// The surface name of a collider without a shared material.
  static constexpr std::string_view kNotDefined = "Not Defined";

  /// Casts a ray straight down from the player's position, without length limit; with no hit
  /// nothing plays.
  static void Play(const std::vector<FootstepSurface>& surfaceList, const Transform& player, AudioSource* audioSource);
  /// The climbing form: the surface is named (empty reads as "Not Defined").
  static void Play(const std::vector<FootstepSurface>& climbSurfaceList, std::string_view surfaceName,
                   AudioSource* audioSource);
};

}  // namespace zq::Strikeframe
