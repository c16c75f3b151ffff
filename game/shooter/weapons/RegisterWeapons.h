#pragma once

namespace zq::Strikeframe {

/// Registers the weapon components (attack, reload, projectile, melee, identifier), the audio
/// handler and the AI's health with the component registry.
void registerWeaponComponents();

}  // namespace zq::Strikeframe
