/*
 * Polls the background scene load each frame and copies its progress to the bar and the label.
 */
#include "game/flow/LoadingBar.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace zq {

void LoadingBar::update() {
  const AsyncSceneLoad* load = world().scenes().backgroundLoad();
  const float progress = load ? load->progress() : 0.0f;
  // shown_ starts at -1, so the first update draws even a progress of 0; after that, unchanged
  // progress skips the redraw.
  if (progress == shown_) return;
  shown_ = progress;
  if (Image* bar = fill.get()) bar->setFillAmount(progress);
  if (Text* label = percent.get()) {
    // Rounds to the nearest whole number: 0.456 shows as 46%.
    fmt::format_int digits(static_cast<int>(std::lround(progress * 100.0f)));
    label->text.assign(digits.data(), digits.size());
    label->text += '%';
  }
}

void LoadingBar::describe(Describer<LoadingBar>& d) {
  d.field("fill", &LoadingBar::fill).field("percent", &LoadingBar::percent);
}

}  // namespace zq
