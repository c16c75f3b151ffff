// Registers the gun-selection components (panels, wallet, per-level notices and variants,
// customisation hooks, look components) for scene files.
#pragma once

namespace zq::Strikeframe {

void registerSelectionComponents();

}  // namespace zq::Strikeframe
