// Parses JSON text from a file the game reads (scenes, templates, animations, curves). The
// parser copes with any depth, but copying, printing and comparing values recurse, so text
// nested deeper than kMaxJsonDepth is refused before it is parsed.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace zq {

inline constexpr int kMaxJsonDepth = 512;

/// The parsed value in `out`; false with the reason in `error` (no file name in it).
bool parseJsonText(std::string_view text, nlohmann::json& out, std::string& error);

}  // namespace zq
