#pragma once

namespace zq::Strikeframe {

/// Registers the shooter's components for scene files, under their plain names.
void registerShooterComponents();

}  // namespace zq::Strikeframe
