#pragma once

namespace zq {
/// Registers the render data components (renderers, cameras, lights, effects) for scene files.
void registerRenderComponents();
}  // namespace zq
