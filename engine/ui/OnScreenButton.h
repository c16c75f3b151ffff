// An on-screen button of the touch-control layer: it holds its key while a finger presses it,
// so a named control bound to that key ("Jump" on Space, "Fire" on Mouse0) works on a phone.
// Needs a raycast target (an Image) on its object.
//
// Scene fields: "key" (a key name or code).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/KeyField.h"
#include "engine/ui/PointerEvents.h"

namespace zq {

class OnScreenButton : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  Key key = Key::None;

  /// A finger holds the button now.
  bool held() const { return heldKey_ != Key::None; }

  void onPointerDown(PointerEventData& e) override;
  void onPointerUp(PointerEventData& e) override;
  void onDisable() override { letGo(); }

  static void describe(Describer<OnScreenButton>& d);

 private:
  void letGo();

  static constexpr int kNoPointer = -1000;
  int pointer_ = kNoPointer;
  Key heldKey_ = Key::None;  // the key pressed, released even if `key` changes meanwhile
};

}  // namespace zq
