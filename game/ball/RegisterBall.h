#pragma once

namespace zq {
/// Registers the ball-play components (the ball, its sounds) for scene files.
void registerBallComponents();
}  // namespace zq
