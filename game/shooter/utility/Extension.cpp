/*
 * Draws random points from a generator the caller passes in, splits joined words and works out
 * percentages, all without state beyond one logged-already flag.
 */
#include "game/shooter/utility/Extension.h"

#include <glm/gtc/constants.hpp>

#include <atomic>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/time/Random.h"

namespace zq::Strikeframe::Utility {

glm::vec3 Extension::RandomPositionInCircle(Random& random, const glm::vec3& center, float radius) {
  // The square root spreads the distance so that equal areas of the disc are equally likely.
  const float distance = std::sqrt(random.value());
  // Drawn after the distance; swapping the two draws would change the points a seeded generator
  // gives.
  const float angle = random.range(0.0f, glm::two_pi<float>());
  return {center.x + distance * std::cos(angle) * radius, center.y, center.z + distance * std::sin(angle) * radius};
}

glm::vec3 Extension::RandomPositionInRectangle(Random& random, const glm::vec3& center, float lenght, float weight) {
  const float x = random.range(center.x - weight / 2.0f, center.x + weight / 2.0f);
  const float z = random.range(center.z - lenght / 2.0f, center.z + lenght / 2.0f);
  return {x, center.y, z};
}

std::string Extension::AddSpaces(std::string_view text) {
  std::string spaced;
  // Twice the length covers the worst case, a blank before each letter, so the loop does not
  // reallocate.
  spaced.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Runs of capitals are split too: "HUDText" becomes "H U D Text".
    if (i > 0 && c >= 'A' && c <= 'Z' && text[i - 1] != ' ') spaced += ' ';
    spaced += c;
  }
  return spaced;
}

float Extension::GetPersent(float value, float maxValue) {
  if (maxValue <= 0.0f) {
    static std::atomic<bool> reported{false};
    if (!reported.exchange(true)) {
      Log::warning("a percentage of a maximum of {} was asked for (value {}); showing 0", maxValue, value);
    }
    return 0.0f;
  }
  // Not clamped: 30 of 120 gives 25, but 150 of 100 gives 150.
  return 100.0f / maxValue * value;
}

}  // namespace zq::Strikeframe::Utility
