// Passkey<T>: a parameter only T can make. A public operation that takes one may be called from
// T alone, so an engine-only entry point stays off the game's API without befriending T.
//
//   void addCanvas(Canvas& canvas, Passkey<Canvas>);   // Canvas calls addCanvas(*this, {})
#pragma once

namespace zq {

template <class T>
class Passkey {
  friend T;
  Passkey() = default;
};

}  // namespace zq
