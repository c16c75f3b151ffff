#pragma once

namespace zq {

/// Registers the input module's components (InputManager) for scene files.
void registerInputComponents();

}  // namespace zq
