// The part of an image a fill shows, as convex polygons. Positions are fractions of the image
// rectangle (0..1, +Y up), so angles are measured in that square: a radial fill of 1/8 always
// reaches a corner. Each polygon carries texture coordinates, so a sprite, a nine-slice cell
// or a plain rectangle are cut the same way.
//
// Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 and Radial180 0
// bottom, 1 right, 2 top, 3 left (the edge the fill starts from; Radial180 turns about that
// edge's middle); Radial90 the corner it turns about: 0 bottom-left, 1 bottom-right, 2
// top-right, 3 top-left. Clockwise is as seen on screen.
#pragma once

#include <glm/glm.hpp>

#include <array>

#include "engine/ui/Image.h"

namespace zq {

struct FillVertex {
  glm::vec2 pos;  // 0..1 in the rectangle, +Y up
  glm::vec2 uv;
};

struct FillPolygon {
  // A quad cut by up to four half-planes has at most eight corners.
  std::array<FillVertex, 12> v{};
  int count = 0;
};

struct FillSpec {
  FillMethod method = FillMethod::Horizontal;
  int origin = 0;
  bool clockwise = true;
  float amount = 1.0f;
};

/// At most this many pieces come out of one polygon (a radial sweep is cut in quarter turns).
inline constexpr int kMaxFillPieces = 4;

/// Cuts `in` to the filled part; writes the convex pieces to `out` and returns their number.
int clipToFill(const FillPolygon& in, const FillSpec& fill, FillPolygon (&out)[kMaxFillPieces]);

}  // namespace zq
