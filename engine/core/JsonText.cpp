/*
 * Counts bracket depth over the raw characters first, then hands the text to nlohmann::json and
 * turns its exceptions into a false return with a message.
 */
#include "engine/core/JsonText.h"

#include <nlohmann/json.hpp>

namespace zq {
namespace {

bool nestedTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char ch : text) {
    // Brackets inside a string are text, not nesting, so "[[" in quotes adds no depth. The
    // character after a backslash is skipped, which keeps an escaped quote from ending the string.
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (ch == '\\') {
        escaped = true;
      } else if (ch == '"') {
        inString = false;
      }
      continue;
    }
    if (ch == '"') {
      inString = true;
    } else if (ch == '[' || ch == '{') {
      if (++depth > kMaxJsonDepth) return true;
    } else if (ch == ']' || ch == '}') {
      --depth;  // unbalanced text is left for the parser to report
    }
  }
  return false;
}

}  // namespace

bool parseJsonText(std::string_view text, nlohmann::json& out, std::string& error) {
  if (nestedTooDeep(text)) {
    error = "values nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return false;
  }
  try {
    out = nlohmann::json::parse(text.begin(), text.end());
    return true;
  } catch (const nlohmann::json::exception& e) {
    error = std::string("not valid JSON: ") + e.what();
    return false;
  }
}

}  // namespace zq
