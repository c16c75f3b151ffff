// A label showing a fixed text, a whole number and a fixed text again ("Targets:" 3, "Total
// Coins : " 350 " coins"), refreshed every frame: the text is rewritten only when the number
// changes, into the label's own buffer, so a steady label costs nothing per frame.
#pragma once

#include <fmt/format.h>

#include <iterator>
#include <string_view>

#include "engine/ui/Text.h"

namespace zq::Strikeframe {

class CountLabel {
 public:
  CountLabel(std::string_view before, std::string_view after = {}) : before_(before), after_(after) {}

  void show(Text* label, int value) {
    if (!label || (valid_ && value == shown_ && label == last_)) return;
    label->text.clear();
    fmt::format_to(std::back_inserter(label->text), "{}{}{}", before_, value, after_);
    shown_ = value;
    last_ = label;
    valid_ = true;
  }

 private:
  std::string_view before_;
  std::string_view after_;
  const Text* last_ = nullptr;
  int shown_ = 0;
  bool valid_ = false;
};

}  // namespace zq::Strikeframe
