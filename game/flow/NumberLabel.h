// A text label showing a whole number that is refreshed every frame: the text is rewritten only
// when the number changes, so an unchanged label costs nothing per frame.
#pragma once

#include <fmt/format.h>

#include "engine/ui/Text.h"

namespace zq {

class NumberLabel {
 public:
  void show(Text* label, int value) {
    if (!label || (valid_ && value == shown_)) return;
    fmt::format_int digits(value);
    label->text.assign(digits.data(), digits.size());
    shown_ = value;
    valid_ = true;
  }

 private:
  int shown_ = 0;
  bool valid_ = false;
};

}  // namespace zq
