// A value of the preference store: one of three kinds, fixed by the last write of its key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace zq {

/// 32-bit signed integer, 32-bit float or text (alternatives in that order).
using PrefValue = std::variant<std::int32_t, float, std::string>;

/// Name of a kind as it appears in the save file and in log lines: "int", "float" or "text".
inline std::string_view prefKindName(std::size_t variantIndex) {
  switch (variantIndex) {
    case 0: return "int";
    case 1: return "float";
    default: return "text";
  }
}

}  // namespace zq
