/*
 * Averages frames over each refresh interval and formats the result as text, which is drawn until
 * the next refresh.
 */
#include "game/settings/FrameRateDisplay.h"

#include <cstdio>

#include "engine/core/World.h"
#include "engine/ui/ImmediateGui.h"

namespace zq {

void FrameRateDisplay::update() {
  elapsed_ += world().time().unscaledDeltaTime();
  ++frames_;
  if (elapsed_ < kRefreshSeconds) return;
  // Divides by the time actually gathered, which may overshoot the interval: 33 frames in 0.55 s
  // give 60.
  shown_ = static_cast<float>(frames_) / elapsed_;
  const int n = std::snprintf(text_.data(), text_.size(), "%.0f FPS", static_cast<double>(shown_));
  length_ = n > 0 ? static_cast<std::size_t>(n) : 0;
  elapsed_ = 0.0f;
  frames_ = 0;
}

void FrameRateDisplay::onGui() {
  if (length_ == 0) return;
  if (ImmediateGui* gui = ImmediateGui::of(world())) gui->label({0.01f, 0.01f, 0.12f, 0.05f}, label());
}

}  // namespace zq
