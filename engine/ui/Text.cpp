/*
 * Hands out a label's text as styled runs or plain, parsing tags only when richText is on.
 */
#include "engine/ui/Text.h"

namespace zq {

void Text::runs(std::vector<TextRun>& out) const {
  if (richText) {
    parseRichText(text, color, out);
    return;
  }
  out.clear();
  // Empty text gives no run rather than an empty one.
  if (!text.empty()) out.push_back(TextRun{text, color, false, false, 0});
}

std::string Text::plainText() const { return richText ? stripRichText(text) : text; }

void Text::describe(Describer<Text>& d) {
  describeGraphic(d);
  d.field("text", &Text::text)
      .field("font", &Text::font)
      .field("fontSize", &Text::fontSize)
      .field("alignment", &Text::alignment)
      .field("richText", &Text::richText);
}

}  // namespace zq
