// Registers the graphics, quality and sound settings components for scene files.
#pragma once

namespace zq {

void registerSettingsComponents();

}  // namespace zq
