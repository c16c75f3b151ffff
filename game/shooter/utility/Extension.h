// Small helpers the shooter's components share: random points in a respawn area, names written
// in joined capitalised words made readable, and percentages for bars and labels.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace zq {
class Random;
}

namespace zq::Strikeframe::Utility {

class Extension {
 public:
  /// A point of the disc of `radius` around `center`, level with it (x and z vary), uniform
  /// over the disc.
  static glm::vec3 RandomPositionInCircle(Random& random, const glm::vec3& center, float radius);
  /// A point of the `weight` (along x) by `lenght` (along z) rectangle centred on `center`,
  /// level with it; x is drawn first, so a seeded sequence gives the same points.
  static glm::vec3 RandomPositionInRectangle(Random& random, const glm::vec3& center, float lenght, float weight);
  /// "ShooterRange" -> "Shooter Range": a blank before every upper-case letter that follows
  /// anything but a blank. Only ASCII letters count as upper case; "" stays "".
  static std::string AddSpaces(std::string_view text);
  /// `value` as a percentage of `maxValue`. A `maxValue` of 0 or less gives 0, and the first
  /// such call is logged (a HUD asks every frame).
  static float GetPersent(float value, float maxValue);
};

}  // namespace zq::Strikeframe::Utility
