/*
 * Handles one ball's page, with ownership, selection and wallet all kept in the preference store.
 * Buying records ownership under the ball's own key, and selecting stores the ball number and the
 * next scene before starting the fade. Pages form a chain through their previous and next
 * references, so no shared page index exists.
 */
#include "game/economy/shopmanager.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/economy/SceneFade.h"
#include "game/economy/ShopSound.h"
#include "game/economy/Wallet.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/SceneNames.h"
#include "game/flow/Show.h"

namespace zq {

// Reads the store on each call, so a purchase counts at once without a cached flag to update.
bool shopmanager::owned() const { return world().prefs().readInt(ballName) == prefkey::ShopBallOn; }

void shopmanager::start() {
  // Shown first and then hidden again if this ball is already the selected one, so the button ends
  // up right whatever state the scene gave it.
  show(selectBtn);
  if (world().prefs().readInt(prefkey::SelectedBall) == ballNo) hide(selectBtn);
  if (owned()) {
    hide(buyBtn);
    hide(priceTag);
  } else {
    show(priceTag);
  }
  // Both values are registered as fields in describe, so this clears whatever they held and no
  // fade is running when the page opens.
  startCounting = false;
  a = 0.0f;
}

void shopmanager::physicsStep() { SceneFade::step(*this, startCounting, a); }

void shopmanager::OnBuy() {
  if (owned()) return;  // a second press on a bought ball must not charge again
  PreferenceStore& prefs = world().prefs();
  // The price itself is enough: a balance of 10 buys the ball and leaves 0, while 9 shows the
  // error and changes nothing.
  if (prefs.readInt(prefkey::TotalDiamond) < kBallPrice) {
    show(noDiamondError);
    return;
  }
  prefs.writeInt(ballName, prefkey::ShopBallOn);
  // Spending is a credit with a negative amount, so it passes through the same clamped update as
  // earnings.
  Wallet::add(prefs, prefkey::TotalDiamond, -kBallPrice);
  hide(buyBtn);
  show(hand);
  playSoundOn(diamondAud.get());
}

void shopmanager::OnSelectPressed() {
  hide(selectBtn);
  PreferenceStore& prefs = world().prefs();
  prefs.writeInt(prefkey::SelectedBall, ballNo);
  // The target must be in the store before the fade ends, since physicsStep hands over to code
  // that reads it then.
  prefs.writeString(prefkey::SceneToLoad, scene::LevelSelector);
  SceneFade::begin(fade.get(), startCounting, a);
  playSoundOn(&object());
}

// Switches both the ball and its interface objects, which are separate references and must change
// together.
void shopmanager::NextButtonpressed() {
  hide(thisBall);
  hide(thisballUI);
  show(nextBall);
  show(nextBallUI);
}

void shopmanager::PreviousButtonpressed() {
  hide(thisBall);
  hide(thisballUI);
  show(previousBall);
  show(previousBallUI);
}

void shopmanager::describe(Describer<shopmanager>& d) {
  d.field("ballNo", &shopmanager::ballNo)
      .field("ballName", &shopmanager::ballName)
      .field("buyBtn", &shopmanager::buyBtn)
      .field("selectBtn", &shopmanager::selectBtn)
      .field("priceTag", &shopmanager::priceTag)
      .field("previousBall", &shopmanager::previousBall)
      .field("thisBall", &shopmanager::thisBall)
      .field("nextBall", &shopmanager::nextBall)
      .field("previousBallUI", &shopmanager::previousBallUI)
      .field("thisballUI", &shopmanager::thisballUI)
      .field("nextBallUI", &shopmanager::nextBallUI)
      .field("noDiamondError", &shopmanager::noDiamondError)
      .field("hand", &shopmanager::hand)
      .field("diamondAud", &shopmanager::diamondAud)
      .field("startCounting", &shopmanager::startCounting)
      .field("a", &shopmanager::a)
      .field("fade", &shopmanager::fade)
      .operation("OnBuy", &shopmanager::OnBuy)
      .operation("OnSelectPressed", &shopmanager::OnSelectPressed)
      .operation("NextButtonpressed", &shopmanager::NextButtonpressed)
      .operation("PreviousButtonpressed", &shopmanager::PreviousButtonpressed);
}

}  // namespace zq
