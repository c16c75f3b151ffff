/*
 * Writes label text only when it differs from what is shown, formatting numbers in a stack buffer
 * first.
 */
#include "game/economy/Labels.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/ui/Text.h"

namespace zq::Labels {

void show(Text* label, std::string_view text) {
  if (label && label->text != text) label->text.assign(text);
}

void showNumber(Text* label, std::int64_t value, std::string_view prefix, std::string_view suffix) {
  if (!label) return;
  std::array<char, 64> buffer{};
  const auto written = fmt::format_to_n(buffer.data(), buffer.size(), "{}{}{}", prefix, value, suffix);
  // Text beyond 64 characters is cut, and the reported length may exceed the buffer, so it is
  // capped before the view is made.
  show(label, std::string_view(buffer.data(), std::min(written.size, buffer.size())));
}

}  // namespace zq::Labels
