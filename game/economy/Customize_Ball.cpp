/*
 * Runs one purchasable entry of the skin panel on top of the preference store. start() reads
 * ownership from the entry's own material key, ButtonClicked() buys and applies, and update()
 * keeps an open entry usable. The entries share Last_Txt, Ball_mat and ActivatedGame in the store,
 * so the last click decides the skin for all of them, while buyed and unlocked belong to the
 * single entry.
 */
#include "game/economy/Customize_Ball.h"

#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/BallSkin.h"
#include "game/economy/Labels.h"
#include "game/economy/Wallet.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"

namespace zq {

Ref<Customize_Ball> Customize_Ball::instance;
bool Customize_Ball::PanelCustomization = false;

void Customize_Ball::awake() { instance = this; }

void Customize_Ball::start() {
  button = object().getComponent<Button>();
  // A missing child is only logged and leaves an empty Ref, so the entry still starts.
  const auto child = [this](const char* name) {
    SceneObject* c = object().findChild(name);
    if (!c) Log::warning("Customize_Ball on '{}': no child named {}", object().path(), name);
    return Ref<SceneObject>(c);
  };
  Lock = child("Lock");
  Icon = child("Icon");
  buyamountText = child("BuyAmount");
  buyText = buyamountText ? buyamountText->getComponent<Text>() : nullptr;
  Labels::showNumber(buyText.get(), BuyAmount);

  PreferenceStore& prefs = world().prefs();
  // Last_Txt goes back to the applied skin at start, which drops a selection that was clicked but
  // not paid for. Until ActivatedGame has been switched on there is no applied skin, and previous
  // is written instead.
  prefs.writeInt(prefkey::Last_Txt, prefs.readInt(prefkey::ActivatedGame) == prefkey::ActivatedGameOn
                                        ? prefs.readInt(prefkey::Ball_mat)
                                        : previous);
  if (prefs.readInt(prefkey::Material(materialnumber)) == prefkey::MaterialOn) {
    buyed = true;
    clear();
  }
}

void Customize_Ball::update() {
  // This repeats every frame because unlocked can be set from outside at any time, and nothing
  // here is notified of it.
  if (unlocked) {
    clear();
    enableButton();
  }
  if (buyed) enableButton();
}

void Customize_Ball::ButtonClicked() {
  PreferenceStore& prefs = world().prefs();
  if (!buyed) {
    if (prefs.readInt(prefkey::Diamond) < BuyAmount) {
      show(insufficientcoinsPanel);
    } else {
      // The price is widened before it is negated, so the minus sign cannot overflow an int.
      Wallet::add(prefs, prefkey::Diamond, -static_cast<std::int64_t>(BuyAmount));
      buyed = true;
      clear();
      prefs.writeInt(prefkey::Material(materialnumber), prefkey::MaterialOn);
    }
  }
  PanelCustomization = true;
  prefs.writeInt(prefkey::Last_Txt, materialnumber);
  // buyed is tested again because the purchase above may just have set it. A click that could not
  // pay leaves Ball_mat and the preview ball as they were.
  if (buyed) {
    prefs.writeInt(prefkey::Ball_mat, materialnumber);
    if (BallSkin* skin = BallSkin::onPreviewBall(world())) skin->callback();
  }
  prefs.writeInt(prefkey::ActivatedGame, prefkey::ActivatedGameOn);
}

void Customize_Ball::clear() {
  hide(Icon);
  hide(buyamountText);
  hide(Lock);
  hide(tryOnceButton);
  hide(priceBG);
}

void Customize_Ball::enableButton() {
  if (Button* b = button.get()) b->interactable = true;
}

// The button and the three children are left out, since start() looks them up itself.
void Customize_Ball::describe(Describer<Customize_Ball>& d) {
  d.field("materialnumber", &Customize_Ball::materialnumber)
      .field("BuyAmount", &Customize_Ball::BuyAmount)
      .field("buyed", &Customize_Ball::buyed)
      .field("tryOnceButton", &Customize_Ball::tryOnceButton)
      .field("insufficientcoinsPanel", &Customize_Ball::insufficientcoinsPanel)
      .field("priceBG", &Customize_Ball::priceBG)
      .field("previous", &Customize_Ball::previous)
      .field("unlocked", &Customize_Ball::unlocked)
      .field("isWatched", &Customize_Ball::isWatched)
      .field("OnceTried", &Customize_Ball::OnceTried)
      .operation("ButtonClicked", &Customize_Ball::ButtonClicked)
      .operation("DestroytryButton", &Customize_Ball::DestroytryButton);
}

}  // namespace zq
