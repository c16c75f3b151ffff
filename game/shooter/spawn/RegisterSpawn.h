#pragma once

namespace zq::Strikeframe {

/// Registers the respawn point, the grenade and the menu's loader.
void registerSpawnComponents();

}  // namespace zq::Strikeframe
