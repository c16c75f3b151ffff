/*
 * Turns sprite names into small RGBA images by evaluating signed distance functions at pixel
 * centres. paintBuiltinSprite() chooses paintSliced() or paintShape() by the table entry's flag;
 * both hand paint() a function from point to colour, in which coverage() turns a distance into a
 * soft edge and over() layers the result. coverage() expects texels, so shapes defined in units of
 * their own divide the point by a scale and multiply the distance back. Names in kSprites must
 * match those the painters test: an unmatched one would come out as a white button or a right
 * arrow.
 */
#include "platform/sdl/ui/BuiltinSprites.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace zq {
namespace {

// The flags are `sliced`, then `shadowed`. The "shadow" entry is sliced like the panels it lies
// under but casts no shadow itself.
constexpr BuiltinSprite kSprites[] = {
    {"panel", true, true},         {"button", true, true},      {"button_green", true, true},
    {"button_orange", true, true}, {"button_red", true, true},  {"button_grey", true, true},
    {"shadow", true, false},       {"circle", false, false},    {"heart", false, false},
    {"diamond", false, false},     {"checkmark", false, false}, {"arrow_left", false, false},
    {"arrow_right", false, false}, {"arrow_up", false, false},  {"arrow_down", false, false},
};

// ---- distance functions (negative inside), in whatever units the caller uses

float roundBox(glm::vec2 p, glm::vec2 halfSize, float radius) {
  // With half size 10 and radius 4, the point (10, 0) gives q = (4, -6) and a distance of 0, on
  // the edge; the corner (10, 10) gives about 1.66, outside the rounding.
  const glm::vec2 q = glm::abs(p) - halfSize + radius;
  return std::min(std::max(q.x, q.y), 0.0f) + glm::length(glm::max(q, glm::vec2(0.0f))) - radius;
}

float segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
  const glm::vec2 pa = p - a;
  const glm::vec2 ba = b - a;
  // Where p projects onto the segment, 0 at a and 1 at b; the clamp makes the ends round. The two
  // ends must differ, or this divides by zero.
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - radius;
}

template <std::size_t N>
float polygon(glm::vec2 p, const std::array<glm::vec2, N>& v) {
  // Keeps the squared distance, so a single square root at the end is enough.
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (std::size_t i = 0, j = N - 1; i < N; j = i, ++i) {
    const glm::vec2 e = v[j] - v[i];
    const glm::vec2 w = p - v[i];
    const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    const bool c1 = p.y >= v[i].y;
    const bool c2 = p.y < v[j].y;
    const bool c3 = e.x * w.y > e.y * w.x;
    // An edge crossed by the horizontal line from p flips the sign, and an odd number of flips
    // means inside. Pairing >= with < counts a shared corner once.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// The classic heart: tip at (0, 0), lobes up to y 1.1, x within +-0.6.
float heart(glm::vec2 p) {
  p.x = std::fabs(p.x);
  // The lobe is a circle around (0.25, 0.75) with radius 0.354, which is where the top of 1.1 and
  // the half width of 0.6 come from.
  if (p.y + p.x > 1.0f) return glm::length(p - glm::vec2(0.25f, 0.75f)) - std::sqrt(2.0f) / 4.0f;
  const float a = glm::dot(p - glm::vec2(0.0f, 1.0f), p - glm::vec2(0.0f, 1.0f));
  const glm::vec2 q = p - 0.5f * std::max(p.x + p.y, 0.0f);
  // Below the lobe the nearest outline point is either the notch at (0, 1) or lies on the straight
  // side y = x; points above that side are inside.
  return std::sqrt(std::min(a, glm::dot(q, q))) * (p.x > p.y ? 1.0f : -1.0f);
}

// ---- painting

struct Rgba {
  glm::vec3 rgb{1.0f};
  float a = 0.0f;
};

// `src` with `coverage` over `dst`, straight alpha. A pixel nothing covered takes the colour
// of what lies nearest, so bilinear filtering never blends towards black at the edges.
void over(Rgba& dst, glm::vec3 color, float alpha) {
  if (dst.a <= 0.0f) dst.rgb = color;
  const float a = alpha + dst.a * (1.0f - alpha);
  // When both alphas are 0 the colour set above still stands, and the division is avoided.
  if (a <= 0.0f) return;
  dst.rgb = (color * alpha + dst.rgb * dst.a * (1.0f - alpha)) / a;
  dst.a = a;
}

// Coverage of a pixel at signed distance `d` (texels) from an edge.
float coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// Opaque red becomes 0xFF0000FF. Values are clamped first, so an overshooting shade cannot spill
// into the next channel.
std::uint32_t pack(const Rgba& c) {
  const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return byte(c.rgb.r) | byte(c.rgb.g) << 8 | byte(c.rgb.b) << 16 | byte(c.a) << 24;
}

glm::vec3 buttonColor(std::string_view name) {
  if (name == "button_green") return {0.27f, 0.74f, 0.33f};
  if (name == "button_orange") return {0.98f, 0.58f, 0.14f};
  if (name == "button_red") return {0.90f, 0.26f, 0.26f};
  if (name == "button_grey") return {0.45f, 0.49f, 0.55f};
  if (name == "button") return {0.23f, 0.51f, 0.96f};
  return glm::vec3(1.0f);  // panel: white, for the image colour to tint
}

// Paints every pixel with fn(p) where p is the pixel centre in texels from the image centre,
// +Y up.
template <class Fn>
SpriteImage paint(int width, int height, int border, Fn fn) {
  SpriteImage img;
  img.width = width;
  img.height = height;
  img.border = border;
  img.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Four pixels across sit at -1.5, -0.5, 0.5 and 1.5; row 0 gets the largest y, as rows run
      // downwards.
      const glm::vec2 p(static_cast<float>(x) + 0.5f - static_cast<float>(width) * 0.5f,
                        static_cast<float>(height) * 0.5f - static_cast<float>(y) - 0.5f);
      img.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = pack(fn(p));
    }
  }
  return img;
}

SpriteImage paintSliced(std::string_view name, int b) {
  // Two borders and a middle of two texels: border 8 makes an 18 texel square. The middle pair is
  // alike, so stretching between them shows no gradient.
  const int w = 2 * b + 2;
  const float half = static_cast<float>(w) * 0.5f;
  const float bf = static_cast<float>(b);
  if (name == "shadow") {
    // Blurred over the whole border: the shape's edge sits halfway through it.
    return paint(w, w, b, [&](glm::vec2 p) {
      // The box is inset by half a border so the blur ends at the image's edge. On the box's own
      // edge t is 0.5 and the alpha 0.225, half of the full 0.45.
      const float d = roundBox(p, glm::vec2(half - bf * 0.5f), bf * 0.5f);
      const float t = std::clamp((d + bf * 0.5f) / bf, 0.0f, 1.0f);
      return Rgba{glm::vec3(0.0f), 0.45f * (1.0f - t * t * (3.0f - 2.0f * t))};
    });
  }
  const glm::vec3 base = buttonColor(name);
  const bool isButton = name != "panel";
  // The minimums keep lip and rim visible at small borders: border 8 gives 2.4 and 1 texels,
  // border 64 gives 19.2 and 3.84.
  const float lip = std::max(2.0f, bf * 0.3f);  // height of the darker bottom edge
  const float rim = std::max(1.0f, bf * 0.06f);
  return paint(w, w, b, [&](glm::vec2 p) {
    const float d = roundBox(p, glm::vec2(half), bf);
    const float fromTop = half - p.y;
    const float fromBottom = p.y + half;
    glm::vec3 c = base;
    if (isButton) {
      // Light top fading into the body, a darker lip below, a thin darker rim.
      const float t = std::clamp(fromTop / bf, 0.0f, 1.0f);
      c = glm::mix(glm::mix(base, glm::vec3(1.0f), 0.28f), base, t);
      if (fromBottom < lip) c = base * 0.68f;
      // Comes after the lip so that the rim darkens it too.
      if (d > -rim) c *= 0.8f;
    } else {
      if (fromBottom < lip * 0.6f) c *= 0.9f;
      if (d > -rim) c *= 0.92f;
    }
    Rgba out;
    over(out, c, coverage(d));
    return out;
  });
}

// Quarter turns run anticlockwise with +Y up: (1, 0) becomes (0, 1).
glm::vec2 rotate(glm::vec2 p, int quarterTurns) {
  for (int i = 0; i < quarterTurns; ++i) p = glm::vec2(-p.y, p.x);
  return p;
}

SpriteImage paintShape(std::string_view name, int size) {
  // One texel is left free on each side so the soft edge is not cut off: size 32 gives 15.
  const float r = static_cast<float>(size) * 0.5f - 1.0f;  // usable radius in texels
  if (name == "circle") {
    return paint(size, size, 0, [&](glm::vec2 p) {
      const float d = glm::length(p) - r;
      const float shade = 0.86f + 0.14f * std::clamp(p.y / r * 0.5f + 0.5f, 0.0f, 1.0f);
      Rgba out;
      over(out, glm::vec3(d > -std::max(1.0f, r * 0.07f) ? shade * 0.85f : shade), coverage(d));
      return out;
    });
  }
  if (name == "heart") {
    // The heart is about 1.21 units wide, so 1.22 just fits it into the usable width.
    const float unit = r * 2.0f / 1.22f;  // texels per heart unit
    return paint(size, size, 0, [&](glm::vec2 p) {
      const glm::vec2 h = p / unit + glm::vec2(0.0f, 0.55f);
      const float d = heart(h) * unit;
      float shade = 0.74f + 0.2f * std::clamp(h.y, 0.0f, 1.0f);
      // A gloss on the left lobe.
      const glm::vec2 g = (h - glm::vec2(-0.27f, 0.82f)) / glm::vec2(0.13f, 0.08f);
      // The gloss is full within half the ellipse's radius and gone at one and a half.
      shade = glm::mix(shade, 1.0f, std::clamp(1.5f - glm::length(g), 0.0f, 1.0f));
      Rgba out;
      over(out, glm::vec3(shade), coverage(d));
      return out;
    });
  }
  if (name == "diamond") {
    const std::array<glm::vec2, 5> gem = {glm::vec2(-0.32f, 0.5f), glm::vec2(-0.62f, 0.14f), glm::vec2(0.0f, -0.62f),
                                          glm::vec2(0.62f, 0.14f), glm::vec2(0.32f, 0.5f)};
    return paint(size, size, 0, [&](glm::vec2 p) {
      const glm::vec2 q = p / r;
      const float d = polygon(q, gem) * r;
      float shade = 0.0f;
      // The facets meet at the height of the gem's two widest corners, 0.14.
      if (q.y > 0.14f) {
        shade = q.x < -0.16f ? 0.86f : q.x > 0.16f ? 0.92f : 1.0f;
      } else {
        shade = q.x < 0.0f ? 0.7f : 0.82f;
      }
      Rgba out;
      over(out, glm::vec3(shade), coverage(d));
      return out;
    });
  }
  if (name == "checkmark") {
    return paint(size, size, 0, [&](glm::vec2 p) {
      const glm::vec2 q = p / r;
      // The minimum of two distances joins the strokes, which share the point (-0.16, -0.38).
      const float d = std::min(segment(q, {-0.55f, 0.02f}, {-0.16f, -0.38f}, 0.13f),
                               segment(q, {-0.16f, -0.38f}, {0.58f, 0.42f}, 0.13f)) * r;
      Rgba out;
      over(out, glm::vec3(1.0f), coverage(d));
      return out;
    });
  }
  // Arrows: a dark disc with a light ring and a rounded triangle pointing the way.
  const int turns = name == "arrow_up" ? 1 : name == "arrow_left" ? 2 : name == "arrow_down" ? 3 : 0;
  const std::array<glm::vec2, 3> tri = {glm::vec2(0.4f, 0.0f), glm::vec2(-0.22f, 0.36f), glm::vec2(-0.22f, -0.36f)};
  return paint(size, size, 0, [&](glm::vec2 p) {
    const float disc = glm::length(p) - r;
    // A band from 0.90 to 0.96 of the radius.
    const float ring = std::fabs(glm::length(p) - r * 0.93f) - r * 0.03f;
    // The point is turned instead of the triangle, so it goes the remaining way round: for
    // "arrow_up" three turns bring (0, 1) back to (1, 0), where the triangle's tip points.
    // Subtracting 0.06 grows the triangle and rounds its corners.
    const float arrow = (polygon(rotate(p / r, 4 - turns), tri) - 0.06f) * r;
    Rgba out;
    // Layers go from back to front, since over() puts the new colour on top.
    over(out, glm::vec3(0.05f, 0.07f, 0.12f), 0.4f * coverage(disc));
    over(out, glm::vec3(1.0f), 0.6f * coverage(ring));
    over(out, glm::vec3(1.0f), coverage(arrow));
    return out;
  });
}

}  // namespace

std::span<const BuiltinSprite> builtinSprites() { return kSprites; }

// Matches the exact name and gives null for an unknown one. The entry lives in a static table, so
// the pointer stays valid.
const BuiltinSprite* findBuiltinSprite(std::string_view name) {
  for (const BuiltinSprite& s : kSprites) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

// For a sliced sprite `size` is the border, so 16 yields a 34 texel square; for a shape it is the
// whole side.
SpriteImage paintBuiltinSprite(const BuiltinSprite& sprite, int size) {
  return sprite.sliced ? paintSliced(sprite.name, size) : paintShape(sprite.name, size);
}

}  // namespace zq
