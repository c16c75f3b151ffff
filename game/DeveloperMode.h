// Developer keys (the wallet top-up on E, the energy reset on Space) act only when the game
// runs with --dev: on a desktop those keys also play the game (E turns the camera).
#pragma once

namespace zq {

class World;

struct DeveloperMode {
  bool on = false;

  /// The world's setting, off until the app turns it on.
  static DeveloperMode& of(World& world);
  static bool enabled(World& world) { return of(world).on; }
};

}  // namespace zq
