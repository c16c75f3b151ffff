#pragma once

namespace zq {
/// Registers the settings and sound components for scene files.
void registerSettingsComponents();
}  // namespace zq
