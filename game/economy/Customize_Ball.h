// One skin entry of the skin panel: buys its skin for "Diamond" and applies it through
// "Ball_mat" and the preview ball's skin holder. An owned entry (or one lent by the advert
// trial) shows without its lock, icon and price.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Button;
class Text;

class Customize_Ball : public Component {
 public:
  /// The entry that woke last.
  static Ref<Customize_Ball> instance;
  /// Set by every entry click; cleared by the menu's insufficient-diamonds flow.
  static bool PanelCustomization;

  /// The skin's index in the skin holder's material list.
  int materialnumber = 0;
  /// Price in "Diamond".
  int BuyAmount = 0;
  bool buyed = false;
  /// The entry's own button, found at start.
  Ref<Button> button;
  Ref<SceneObject> tryOnceButton;
  Ref<SceneObject> insufficientcoinsPanel;
  /// The children "Lock", "Icon" and "BuyAmount", found at start.
  Ref<SceneObject> Lock, Icon, buyamountText;
  Ref<SceneObject> priceBG;
  Ref<Text> buyText;
  /// "Last_Txt" before the panel was ever used.
  int previous = -1;
  /// Set by the advert trial: the entry shows as open.
  bool unlocked = false;
  bool isWatched = false;
  bool OnceTried = false;

  void awake() override;
  void start() override;
  void update() override;

  void ButtonClicked();
  void DestroytryButton() {}

  static void describe(Describer<Customize_Ball>& d);

 private:
  /// Hides the lock, icon, price and trial button of an open entry.
  void clear();
  void enableButton();
};

}  // namespace zq
