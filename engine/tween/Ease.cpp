/*
 * Turns progress into an eased fraction and translates eases to and from their names in scene
 * data. applyEase() splits the enum value into a curve family and a form, and family() derives the
 * out and in-out forms from the "in" curve alone. The enum, kNames and the switch in applyEase()
 * share one order, so a new family must go into all three at the same place.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zq {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Overshoot of the back family (10 % past the target).
constexpr float kBack = 1.70158f;

constexpr std::array<std::string_view, 31> kNames = {
    "linear",
    "inSine", "outSine", "inOutSine",
    "inQuad", "outQuad", "inOutQuad",
    "inCubic", "outCubic", "inOutCubic",
    "inQuart", "outQuart", "inOutQuart",
    "inQuint", "outQuint", "inOutQuint",
    "inExpo", "outExpo", "inOutExpo",
    "inCirc", "outCirc", "inOutCirc",
    "inBack", "outBack", "inOutBack",
    "inElastic", "outElastic", "inOutElastic",
    "inBounce", "outBounce", "inOutBounce",
};

// Four parabolas with their low points at 0, 0.75, 0.9375 and 0.984375. They meet at height 1,
// where the ball hits: at t = 1 / d the first gives 7.5625 / 7.5625 = 1.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

float inPower(float t, int power) {
  float r = 1.0f;
  for (int i = 0; i < power; ++i) r *= t;
  return r;
}

// The in, out and in-out forms of a curve family given by its "in" form.
template <class In>
float family(int form, float t, In in) {
  switch (form) {
    case 0: return in(t);
    case 1: return 1.0f - in(1.0f - t);
    // The first half is the "in" curve at half size, the second its mirror image. For the square,
    // t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 0.875.
    default: return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
  }
}

}  // namespace

float applyEase(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (ease == Ease::Linear) return t;
  // Linear has no forms, so it is taken off first. OutCubic is 8: index 7, form 1, family 2.
  const int index = static_cast<int>(ease) - 1;
  const int form = index % 3;  // 0 in, 1 out, 2 in-out
  switch (index / 3) {
    case 0: return family(form, t, [](float x) { return 1.0f - std::cos(x * kPi / 2.0f); });
    case 1: return family(form, t, [](float x) { return inPower(x, 2); });
    case 2: return family(form, t, [](float x) { return inPower(x, 3); });
    case 3: return family(form, t, [](float x) { return inPower(x, 4); });
    case 4: return family(form, t, [](float x) { return inPower(x, 5); });
    // Exact at both ends, where 2^(10(x - 1)) alone would miss 0 by a thousandth.
    case 5: return family(form, t, [](float x) { return x <= 0.0f ? 0.0f : std::exp2(10.0f * (x - 1.0f)); });
    case 6: return family(form, t, [](float x) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - x * x)); });
    // Negative until x reaches about 0.63, with its lowest point near -0.1.
    case 7: return family(form, t, [](float x) { return x * x * ((kBack + 1.0f) * x - kBack); });
    case 8:
      return family(form, t, [](float x) {
        // The formula gives about -0.0005 at 0, so the ends are returned as they are.
        if (x <= 0.0f || x >= 1.0f) return x;
        return -std::exp2(10.0f * (x - 1.0f)) * std::sin((x - 1.075f) * 2.0f * kPi / 0.3f);
      });
    // Bounce is written in its "out" form, so it is mirrored here to serve as the "in" curve.
    default: return family(form, t, [](float x) { return 1.0f - outBounce(1.0f - x); });
  }
}

// Not range-checked: the value must be one of the enumerators.
std::string_view easeName(Ease ease) { return kNames[static_cast<std::size_t>(ease)]; }

std::optional<Ease> easeFromName(std::string_view name) {
  // The match is exact, including case; the position found is the enum value.
  const auto it = std::find(kNames.begin(), kNames.end(), name);
  if (it == kNames.end()) return std::nullopt;
  return static_cast<Ease>(it - kNames.begin());
}

std::string FieldCodec<Ease>::read(const nlohmann::json& v, Ease& out, FieldContext&) {
  if (!v.is_string()) return kindError("an ease name (\"linear\", \"inOutSine\", \"outExpo\", ...)", v);
  const std::optional<Ease> ease = easeFromName(v.get<std::string>());
  if (!ease) return "unknown ease '" + v.get<std::string>() + "' (linear, inSine, outSine, inOutSine, ... inOutBounce)";
  // Written only for a known name; on an error `out` keeps its old value.
  out = *ease;
  return {};
}

}  // namespace zq
