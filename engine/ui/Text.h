// A text label. With richText the inline tags (RichText.h) colour and style parts of it, as
// the reward texts do with <color=#FFD700>+10</color>.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace zq {

/// Where text sits in its rectangle.
enum class TextAnchor {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};

class Text : public Graphic {
 public:
  std::string text;
  std::string font;  // font name under content/fonts, empty for the default
  int fontSize = 14;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;

  /// The text cut into styled runs (one run in `color` when richText is off). Clears `out`.
  void runs(std::vector<TextRun>& out) const;
  /// The text as shown, without markup.
  std::string plainText() const;

  static void describe(Describer<Text>& d);
};

}  // namespace zq
