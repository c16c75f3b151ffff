// An axis-aligned rectangle: position of its lower-left corner and its size. Screen rectangles
// are in pixels with the origin at the bottom-left of the screen, +Y up.
#pragma once

#include <glm/glm.hpp>

namespace zq {

struct UiRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static UiRect fromMinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  /// Lower and left edges inside, upper and right edges outside, so neighbours never overlap.
  bool contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const UiRect&) const = default;
};

}  // namespace zq
