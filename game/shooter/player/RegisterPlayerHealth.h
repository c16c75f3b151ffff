#pragma once

namespace zq::Strikeframe {

/// Registers the player's health and visible body for scene files.
void registerPlayerHealthComponents();

}  // namespace zq::Strikeframe
