/*
 * Evaluates a curve from keys sorted by time and reads such curves from JSON. Every non-empty
 * curve passes through the sorting constructor, and evaluation relies on that order for its binary
 * search.
 */
#include "engine/anim/KeyframeCurve.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/anim/NamedValue.h"
#include "engine/core/FieldCodec.h"

namespace zq {

KeyframeCurve::KeyframeCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // The stable sort makes jumps predictable: with keys at 0, 1, 1 and 2, evaluating at exactly 1
  // uses the later of the two equal keys, and just before 1 the segment ends at the earlier one.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

KeyframeCurve KeyframeCurve::constant(float value) { return KeyframeCurve({Keyframe{0.0f, value}}); }

KeyframeCurve KeyframeCurve::linear(float startTime, float startValue, float endTime, float endValue) {
  return KeyframeCurve({Keyframe{startTime, startValue}, Keyframe{endTime, endValue}});
}

float KeyframeCurve::evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (!(time > keys_.front().time)) return keys_.front().value;  // NaN lands here too
  // With both ends handled here, the search below can return neither the first key nor the end, so
  // next - 1 and *next are both valid.
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after `time`; the segment runs from the key before it.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  if (a.interpolation == KeyInterpolation::Stepped || span <= 0.0f) return a.value;
  const float s = (time - a.time) / span;
  if (a.interpolation == KeyInterpolation::Linear) return a.value + (b.value - a.value) * s;
  // Cubic Hermite weights. Tangents are slopes per unit of time while s runs from 0 to 1, hence
  // the factor span. For keys [0, 0, 0, 3] and [1, 1, 0, 0] at time 0.5, the out tangent adds
  // 0.125 * 3 and the end value 0.5, giving 0.875.
  const float s2 = s * s;
  const float s3 = s2 * s;
  return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * span * a.outTangent +
         (-2.0f * s3 + 3.0f * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

bool readInterpolation(const nlohmann::json& value, KeyInterpolation& out) {
  static constexpr NamedValue<KeyInterpolation> kNames[] = {
      {"linear", KeyInterpolation::Linear}, {"stepped", KeyInterpolation::Stepped}, {"smooth", KeyInterpolation::Smooth}};
  return readNamed(value, kNames, out);
}

std::string KeyframeCurve::read(const nlohmann::json& value, KeyframeCurve& out) {
  const nlohmann::json* keys = &value;
  KeyInterpolation interpolation = KeyInterpolation::Linear;
  if (value.is_object()) {
    for (const auto& [key, v] : value.items()) {
      if (key != "keys" && key != "interpolation") return "unknown key '" + key + "' (expected keys, interpolation)";
    }
    if (!value.contains("keys")) return "needs \"keys\": a list of [time, value] keys";
    if (value.contains("interpolation") && !readInterpolation(value["interpolation"], interpolation)) {
      return kindError("\"linear\", \"stepped\" or \"smooth\"", value["interpolation"]);
    }
    keys = &value["keys"];
  }
  if (!keys->is_array() || keys->empty()) return kindError("a list of [time, value] keys", *keys);
  std::vector<Keyframe> read;
  read.reserve(keys->size());
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const nlohmann::json& k = (*keys)[i];
    float numbers[4] = {0, 0, 0, 0};
    const bool shapeOk = k.is_array() && (k.size() == 2 || k.size() == 4);
    // The size test is what rejects a key of three numbers.
    if (!shapeOk || !readFloats<4>(k, numbers, 2, "").empty()) {
      return "key " + std::to_string(i) + ": " + kindError("[time, value] or [time, value, in, out]", k);
    }
    Keyframe key{numbers[0], numbers[1], 0.0f, 0.0f, interpolation};
    // Explicit tangents make the segment leaving this key smooth whatever "interpolation" says;
    // the in tangent counts only if the key before is smooth too.
    if (k.size() == 4) {
      key.inTangent = numbers[2];
      key.outTangent = numbers[3];
      key.interpolation = KeyInterpolation::Smooth;
    }
    read.push_back(key);
  }
  // The only write to out, so each error return above leaves the caller's curve untouched.
  out = KeyframeCurve(std::move(read));
  return {};
}

}  // namespace zq
