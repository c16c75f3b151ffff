#pragma once

namespace zq {
/// Registers the level camera's pivots, followers and tilt zones for scene files.
void registerCameraRigComponents();
}  // namespace zq
