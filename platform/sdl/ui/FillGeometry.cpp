#include "platform/sdl/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace zq {
namespace {

constexpr float kPi = 3.14159265358979f;

// Keeps the part of `poly` where dot(normal, pos - point) >= 0 (Sutherland-Hodgman).
void clip(FillPolygon& poly, glm::vec2 normal, glm::vec2 point) {
  FillPolygon out;
  for (int i = 0; i < poly.count; ++i) {
    const FillVertex& a = poly.v[static_cast<std::size_t>(i)];
    const FillVertex& b = poly.v[static_cast<std::size_t>((i + 1) % poly.count)];
    const float da = glm::dot(normal, a.pos - point);
    const float db = glm::dot(normal, b.pos - point);
    if (da >= 0.0f && out.count < static_cast<int>(out.v.size())) out.v[static_cast<std::size_t>(out.count++)] = a;
    if ((da >= 0.0f) != (db >= 0.0f) && out.count < static_cast<int>(out.v.size())) {
      const float t = da / (da - db);
      out.v[static_cast<std::size_t>(out.count++)] = FillVertex{a.pos + (b.pos - a.pos) * t, a.uv + (b.uv - a.uv) * t};
    }
  }
  poly = out;
}

glm::vec2 direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

// Pivot, start angle and sweep (radians, counter-clockwise positive) of a radial fill.
void radial(const FillSpec& f, glm::vec2& centre, float& start, float& sweep) {
  const int k = ((f.origin % 4) + 4) % 4;
  const float quarter = kPi * 0.5f;
  float full = 2.0f * kPi;
  if (f.method == FillMethod::Radial90) {
    // Turns about a corner, over the quarter between the corner's two edges.
    constexpr glm::vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    centre = corners[k];
    full = quarter;
    const float inward = quarter * 0.5f + quarter * static_cast<float>(k);
    start = f.clockwise ? inward + quarter * 0.5f : inward - quarter * 0.5f;
  } else if (f.method == FillMethod::Radial180) {
    // Turns about the middle of the origin edge, over the half facing into the rectangle.
    constexpr glm::vec2 edges[] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
    centre = edges[k];
    full = kPi;
    const float inward = quarter + quarter * static_cast<float>(k);
    start = f.clockwise ? inward + quarter : inward - quarter;
  } else {
    // Turns about the centre, starting from the origin edge.
    centre = glm::vec2(0.5f);
    start = -quarter + quarter * static_cast<float>(k);
  }
  const float amount = std::clamp(f.amount, 0.0f, 1.0f) * full;
  sweep = f.clockwise ? -amount : amount;
}

}  // namespace

int clipToFill(const FillPolygon& in, const FillSpec& fill, FillPolygon (&out)[kMaxFillPieces]) {
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  if (in.count < 3 || amount <= 0.0f) return 0;
  if (amount >= 1.0f) {
    out[0] = in;
    return 1;
  }
  if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
    const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
    const bool fromFar = fill.origin == 1;
    glm::vec2 normal(0.0f);
    glm::vec2 point(0.0f);
    normal[axis] = fromFar ? 1.0f : -1.0f;
    point[axis] = fromFar ? 1.0f - amount : amount;
    out[0] = in;
    clip(out[0], normal, point);
    return out[0].count >= 3 ? 1 : 0;
  }
  glm::vec2 centre;
  float start = 0.0f;
  float sweep = 0.0f;
  radial(fill, centre, start, sweep);
  const float lo = std::min(start, start + sweep);
  const float span = std::fabs(sweep);
  // Wedges of at most a quarter turn are convex: two half-planes through the pivot.
  const int pieces = std::clamp(static_cast<int>(std::ceil(span / (kPi * 0.5f) - 1e-4f)), 1, kMaxFillPieces);
  int n = 0;
  for (int i = 0; i < pieces; ++i) {
    const glm::vec2 a = direction(lo + span * static_cast<float>(i) / static_cast<float>(pieces));
    const glm::vec2 b = direction(lo + span * static_cast<float>(i + 1) / static_cast<float>(pieces));
    FillPolygon p = in;
    clip(p, glm::vec2(-a.y, a.x), centre);  // left of the wedge's first side
    clip(p, glm::vec2(b.y, -b.x), centre);  // right of its second side
    if (p.count >= 3) out[n++] = p;
  }
  return n;
}

}  // namespace zq
