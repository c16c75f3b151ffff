// One place that registers every component type the game has, so the app, the content
// checker and tests all see the same set of types.
#pragma once

namespace zq {

/// Registers every engine and game component type with ComponentRegistry::global(). Safe to
/// call more than once (a name registered again keeps its first description).
void registerAllComponents();

}  // namespace zq
