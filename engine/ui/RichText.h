// Inline markup of labels: <color=#FFD700>+10</color>, <color=red>, <b>, <i>, <size=40>.
// Tags nest; a tag that is not understood, or a closing tag without its opening one, stays in
// the text as written.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace zq {

struct TextRun {
  std::string text;
  glm::vec4 color{1.0f};
  bool bold = false;
  bool italic = false;
  int size = 0;  // font size, 0 for the label's own
  bool operator==(const TextRun&) const = default;
};

/// Splits `text` into runs of one style; `baseColor` outside colour tags. Clears `out` first.
void parseRichText(std::string_view text, glm::vec4 baseColor, std::vector<TextRun>& out);
/// The text without its tags.
std::string stripRichText(std::string_view text);
/// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black,
/// yellow, cyan, magenta, grey/gray, orange, purple, brown, lime, navy, teal, silver, maroon,
/// olive, aqua, fuchsia, darkblue, lightblue). False when it is none of these.
bool parseColor(std::string_view text, glm::vec4& out);

}  // namespace zq
