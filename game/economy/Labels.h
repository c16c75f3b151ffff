// Text labels the economy refreshes every frame. A label is rewritten only when its text
// changes, and numbers are formatted without building a string, so a steady label costs
// nothing per frame.
#pragma once

#include <cstdint>
#include <string_view>

namespace zq {

class Text;

namespace Labels {
/// Shows `text` on `label` (nothing without a label).
void show(Text* label, std::string_view text);
/// Shows `prefix`, `value` in decimal, then `suffix`.
void showNumber(Text* label, std::int64_t value, std::string_view prefix = {}, std::string_view suffix = {});
}  // namespace Labels

}  // namespace zq
