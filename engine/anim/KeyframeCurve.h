// A value over time given by keys: the shared curve type of animation clips, particle effects
// and components that ease a value (a blast's light, a field-of-view kick).
//
// Each key says how the segment that starts at it runs to the next key: in a straight line,
// holding its value (stepped), or smoothly along the keys' tangents (slopes in value per
// second; a cubic Hermite segment). Before the first key and after the last the curve holds
// the end value.
//
// Data form (scene fields, curve files, clip tracks):
//
//   [[0, 0], [1, 2]]                                    linear keys [time, value]
//   {"interpolation": "stepped", "keys": [[0, 0], [0.5, 1]]}
//   {"keys": [[0, 0, 0, 3], [1, 1, 0, 0]]}              smooth keys [time, value, in, out]
//
// "interpolation" ("linear", "stepped" or "smooth") applies to the two-number keys; "smooth"
// with two-number keys eases in and out with flat tangents.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace zq {

enum class KeyInterpolation : std::uint8_t { Linear, Stepped, Smooth };

struct Keyframe {
  float time = 0.0f;        // (s, or whatever the curve runs over)
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key (value / s), smooth segments only
  float outTangent = 0.0f;  // slope leaving the key (value / s), smooth segments only
  KeyInterpolation interpolation = KeyInterpolation::Linear;  // of the segment leaving this key
};

class KeyframeCurve {
 public:
  KeyframeCurve() = default;
  /// Keys in any order; they are sorted by time (keys of equal time keep their order, a jump).
  explicit KeyframeCurve(std::vector<Keyframe> keys);
  static KeyframeCurve constant(float value);
  static KeyframeCurve linear(float startTime, float startValue, float endTime, float endValue);

  /// The value at `time`; 0 for a curve without keys.
  float evaluate(float time) const;

  bool empty() const { return keys_.empty(); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  /// Time of the first and the last key (0 without keys).
  float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  /// Reads the data form above; an error text on failure (the curve is left as it was).
  static std::string read(const nlohmann::json& value, KeyframeCurve& out);

 private:
  std::vector<Keyframe> keys_;
};

/// Reads "linear", "stepped" or "smooth"; false for anything else.
bool readInterpolation(const nlohmann::json& value, KeyInterpolation& out);

}  // namespace zq
