// A label in the top-left corner with the frames per second in real time (time scale and
// pauses do not change it), refreshed twice a second. The settings keep at most one per object
// and switch it off rather than remove it.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class FrameRateDisplay : public Component {
 public:
  static constexpr float kRefreshSeconds = 0.5f;

  void update() override;
  void onGui() override;
  /// The frames per second last shown (0 before the first refresh).
  float shown() const { return shown_; }
  std::string_view label() const { return {text_.data(), length_}; }

  static void describe(Describer<FrameRateDisplay>&) {}

 private:
  float elapsed_ = 0.0f;
  int frames_ = 0;
  float shown_ = 0.0f;
  std::array<char, 32> text_{};
  std::size_t length_ = 0;
};

}  // namespace zq
