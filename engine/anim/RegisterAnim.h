#pragma once

namespace zq {
/// Registers the animation components (Animator, ClipPlayer) for scene files.
void registerAnimComponents();
}  // namespace zq
