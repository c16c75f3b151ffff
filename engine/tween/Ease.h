// Easing curves for tweens: each maps progress t in [0, 1] to an eased fraction, 0 at t = 0 and
// 1 at t = 1 (the back and elastic families overshoot in between). Scene data names them
// ("linear", "inSine", "outExpo", "inOutSine", ...).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace zq {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

/// The eased fraction at progress `t` (clamped to [0, 1]).
float applyEase(Ease ease, float t);
/// "linear", "inSine", "outExpo", ...
std::string_view easeName(Ease ease);
std::optional<Ease> easeFromName(std::string_view name);

/// Scene fields of type Ease are written by name.
template <>
struct FieldCodec<Ease> {
  static const char* typeName() { return "ease"; }
  static std::string read(const nlohmann::json& v, Ease& out, FieldContext&);
  static nlohmann::json write(Ease v) { return std::string(easeName(v)); }
};

}  // namespace zq
