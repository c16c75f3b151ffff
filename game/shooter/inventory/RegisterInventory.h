#pragma once

namespace zq::Strikeframe {

/// Registers the inventory, the weapon animation, the crosshair and the HUD.
void registerInventoryComponents();

}  // namespace zq::Strikeframe
