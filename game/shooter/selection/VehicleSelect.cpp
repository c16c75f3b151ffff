/*
 * Runs the gun selection panel: ID is the gun on show, CarID its saved copy, and
 * specialGunIsActive tells which section the next action means. Stepping changes ID, passes it
 * through setCarId, which saves it and clears the stand, and then spawns the new preview and
 * refreshes the labels. Playing sets ID and CarID first and spawns into the level after a short
 * delay. Buying and the bulk unlocks go through the saved ownership keys and the inherited lock
 * display.
 */
#include "game/shooter/selection/VehicleSelect.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/Lists.h"
#include "game/flow/PrefFlags.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"

namespace zq::Strikeframe {

// Static, so every panel shares them and a grant outlasts a scene change. They are not saved
// themselves; UnlockingGuns1 and UnlockingSplGuns1 turn them into saved ownership.
bool VehicleSelect::isGunUnlocked = false;
bool VehicleSelect::isSplGunUnlocked = false;

namespace {

constexpr int kPlainSection = 0;
constexpr int kSpecialSection = 1;
constexpr const char* kFree = "FREE";

}  // namespace

// The reference set in the scene wins over the shared instance. Either may be missing, so the
// caller tests for null.
PopUpScript* VehicleSelect::popups() const { return _popRef ? _popRef.get() : PopUpScript::instance.get(); }

void VehicleSelect::awake() {
  PreferenceStore& prefs = world().prefs();
  if (PrefFlags::GetBool(prefs, prefkey::DialogueAlreadyShown)) {
    Log::info("Seen");
    return;
  }
  // Saved before the welcome is shown, so it is offered once per save even when no popup service
  // is found.
  PrefFlags::SetBool(prefs, prefkey::DialogueAlreadyShown, true);
  if (PopUpScript* service = popups()) service->Welcome();
}

void VehicleSelect::start() {
  previousButton(kSpecialSection, false);
  GunPanel::start();
  PreferenceStore& prefs = world().prefs();
  gunlist::writeFirstRunDefaults(prefs);
  // Replaces the earlier choice on each start: the panel opens on gun 14 with the special section
  // open, otherwise on gun 0.
  prefs.writeInt(prefkey::CarID, specialGunIsActive ? gunlist::kFirstSpecial : 0);
  ID = prefs.readInt(prefkey::CarID);
  if (T_Money* wallet = tMoney.get()) wallet->UpdateDisplay();
  showText(vehiclePriceText.get(), std::string(kFree) + " $");
  showText(gunPriceText.get(), name(ID));
  if (ID <= gunlist::kLastPlain) {
    GunCall();
    if (ID == 0) previousButton(kPlainSection, false);
  }
  if (ID == gunlist::kFirstSpecial) previousButton(kSpecialSection, false);
  if (ID > gunlist::kLastPlain && specialGunIsActive) GunCall();
  // The stand shows the gun on offer from the first frame, not only after the first step.
  spawnPreview();
}

void VehicleSelect::playEnchant() {
  if (ParticleEffect* fx = Enchant.get()) fx->play();
}

void VehicleSelect::previousButton(int section, bool shown) { setShown(at(PrevBtn, section), shown); }
void VehicleSelect::nextButton(int section, bool shown) { setShown(at(NextBtn, section), shown); }

void VehicleSelect::setCarId(int gun) {
  PreferenceStore& prefs = world().prefs();
  prefs.writeInt(prefkey::CarID, gun);
  preview_.clear(world());
  ID = prefs.readInt(prefkey::CarID);
  Log::info("{}", ID);
}

void VehicleSelect::setMultiTouch(bool on) {
  if (InputState* input = world().service<InputState>()) input->setMultiTouchEnabled(on);
}

void VehicleSelect::NextCar() {
  setMultiTouch(false);
  // All four buttons come on first, so the code below only has to hide one at the end of a
  // section: plain next on reaching gun 13, special next on reaching gun 17.
  for (int section : {kPlainSection, kSpecialSection}) {
    nextButton(section, true);
    previousButton(section, true);
  }
  step(+1);
  setCarId(ID);
  if (ID <= gunlist::kLastPlain) {
    if (ID == gunlist::kLastPlain) {
      nextButton(kPlainSection, false);
      Log::info("No forward");
    }
    spawnPreview();
    GunCall();
    playEnchant();
    showPriceAndName();
    return;
  }
  if (ID == gunlist::kLast) nextButton(kSpecialSection, false);
  SpecialNextGuns();
  Log::info("{}Here", ID);
}

void VehicleSelect::PrevCar() {
  setMultiTouch(false);
  if (ID == gunlist::kFirstSpecial && specialGunIsActive) previousButton(kSpecialSection, false);
  if (ID == 0 && !specialGunIsActive) previousButton(kPlainSection, false);
  // At most one of the two stepping blocks runs, since this one leaves ID between 0 and 12 and the
  // next needs more than 13. Going from 1 to 0 hides plain previous; going from 15 to 14 hides
  // special previous.
  if (ID >= 1 && ID <= gunlist::kLastPlain) {
    previousButton(kPlainSection, true);
    nextButton(kPlainSection, true);
    ID -= 1;
    if (ID == 0) previousButton(kPlainSection, false);
  }
  if (ID > gunlist::kLastPlain) {
    previousButton(kSpecialSection, true);
    nextButton(kSpecialSection, true);
    ID -= 1;
    if (ID == gunlist::kFirstSpecial) previousButton(kSpecialSection, false);
    nextButton(kSpecialSection, true);
    if (ID == gunlist::kFirstSpecial + 1 || ID == gunlist::kFirstSpecial + 2) specialGunIsActive = true;
  }
  setCarId(ID);
  if (ID >= gunlist::kFirstSpecial) {
    SpecialNextGuns();
    return;
  }
  if (specialGunIsActive) return;
  spawnPreview();
  GunCall();
  playEnchant();
  showPriceAndName();
  // Comes after showPriceAndName so that "FREE" is the text that stays for gun 0.
  if (ID == 0) showText(vehiclePriceText.get(), kFree);
}

// Expects ID to be final and the old preview cleared, as both steppers arrange through setCarId.
// It updates the name but not the price text, and clears specialGunIsActive, which InstaWeapons,
// PrevCar and DestroyWeapons test later.
void VehicleSelect::SpecialNextGuns() {
  Log::info("Happens");
  spawnPreview();
  const bool isOwned = owned();
  setShown(Lock, !isOwned);
  setShown(Unlock, isOwned);
  if (isOwned) hide(Buy);
  playEnchant();
  specialGunIsActive = false;
  showText(gunPriceText.get(), name(ID));
}

void VehicleSelect::InstaWeapons() {
  if (specialGunIsActive) {
    ID = gunlist::kFirstSpecial;
  } else {
    ID = 0;
    previousButton(kPlainSection, false);
    hide(Buy);
    hide(Lock);
    show(Unlock);
    show(NextButton);
    showText(gunPriceText.get(), name(0));
    showText(vehiclePriceText.get(), kFree);
  }
  Log::info("Insta");
  // Saved before the delayed call, so CarID already names the gun when DelayCreate spawns it.
  world().prefs().writeInt(prefkey::CarID, ID);
  invokeAfter(kPlayDelay, [this] { DelayCreate(); });
}

void VehicleSelect::SpecialInstaWeapons() {
  ID = gunlist::kFirstSpecial;
  showText(gunPriceText.get(), name(ID));
  Log::info("SplInsta");
  world().prefs().writeInt(prefkey::CarID, ID);
  invokeAfter(kPlayDelay, [this] { DelayCreate(); });
}

// Moves ID and CarID to gun 14 and sets that section's buttons. It spawns no preview and leaves
// specialGunIsActive unchanged.
void VehicleSelect::SplGunSelect() {
  PreferenceStore& prefs = world().prefs();
  prefs.writeInt(prefkey::CarID, gunlist::kFirstSpecial);
  prefs.flush();
  ID = prefs.readInt(prefkey::CarID);
  if (ID == gunlist::kFirstSpecial) {
    previousButton(kSpecialSection, false);
    nextButton(kSpecialSection, true);
  }
}

void VehicleSelect::SelectCar() {
  if (owned()) world().prefs().writeInt(prefkey::CarID, ID);
}

void VehicleSelect::BuyCar() {
  if (buy()) showLockState();
}

void VehicleSelect::BuyOrShop() {
  const T_Money* wallet = tMoney.get();
  // Coins equal to the price are enough: at a price of 500, 500 coins buy and 499 open the shop.
  // An owned gun, or a panel without a wallet, goes on to BuyCar.
  if (!owned() && wallet && wallet->totalMoney < price(ID)) {
    buyFromShop();
    return;
  }
  BuyCar();
}

void VehicleSelect::DestroyWeapons() {
  if (specialGunIsActive) {
    // Resets ID in memory only; CarID keeps its saved value.
    ID = 0;
    specialGunIsActive = false;
  }
  GunPanel::DestroyWeapons();
}

void VehicleSelect::UnlockingGuns() {
  hide(Buy);
  show(NextButton);
}

void VehicleSelect::UnlockingGuns1() {
  if (!isGunUnlocked) return;
  Log::info("11111");
  PreferenceStore& prefs = world().prefs();
  // Loops with ID itself because showLockState takes no gun and works on the current one. The loop
  // ends with ID at -1, hence the reset to 0 after it.
  for (ID = gunlist::kLastPlain; ID >= 0; --ID) {
    prefs.writeInt(prefkey::Car(ID), prefkey::CarOn);
    Log::info("{}", ID);
    showLockState();
  }
  ID = 0;
}

void VehicleSelect::UnlockingSplGuns1() {
  if (!isSplGunUnlocked) return;
  PreferenceStore& prefs = world().prefs();
  // A local counter is used here, so the gun on show stays the same.
  for (int gun = gunlist::kLast; gun >= gunlist::kFirstSpecial; --gun) {
    prefs.writeInt(prefkey::Car(gun), prefkey::CarOn);
    Log::info("{}", gun);
  }
  prefs.flush();
}

void VehicleSelect::EnableMultiTouch() { setMultiTouch(true); }

void VehicleSelect::describe(Describer<VehicleSelect>& d) {
  describePanel(d);
  d.field("customValues", &VehicleSelect::customValues)
      .field("SplNextButton", &VehicleSelect::SplNextButton)
      .field("SplBuyBtn", &VehicleSelect::SplBuyBtn)
      .field("SplLock", &VehicleSelect::SplLock)
      .field("Enchant", &VehicleSelect::Enchant)
      .field("levelName", &VehicleSelect::levelName)
      .field("PrevBtn", &VehicleSelect::PrevBtn)
      .field("NextBtn", &VehicleSelect::NextBtn)
      .field("specialGunIsActive", &VehicleSelect::specialGunIsActive)
      .field("_popRef", &VehicleSelect::_popRef)
      .operation("GunCall", &VehicleSelect::GunCall)
      .operation("NextCar", &VehicleSelect::NextCar)
      .operation("PrevCar", &VehicleSelect::PrevCar)
      .operation("SpecialNextGuns", &VehicleSelect::SpecialNextGuns)
      .operation("InstaWeapons", &VehicleSelect::InstaWeapons)
      .operation("SpecialInstaWeapons", &VehicleSelect::SpecialInstaWeapons)
      .operation("DelayCreate", &VehicleSelect::DelayCreate)
      .operation("SplGunSelect", &VehicleSelect::SplGunSelect)
      .operation("NormalGunSelect", &VehicleSelect::NormalGunSelect)
      .operation("SelectCar", &VehicleSelect::SelectCar)
      .operation("BuyCar", &VehicleSelect::BuyCar)
      .operation("BuyOrShop", &VehicleSelect::BuyOrShop)
      .operation("UnlockingGuns", &VehicleSelect::UnlockingGuns)
      .operation("Gun_Key", &VehicleSelect::Gun_Key)
      .operation("SplGun_Key", &VehicleSelect::SplGun_Key)
      .operation("UnlockingGuns1", &VehicleSelect::UnlockingGuns1)
      .operation("UnlockingSplGuns1", &VehicleSelect::UnlockingSplGuns1)
      .operation("EnableMultiTouch", &VehicleSelect::EnableMultiTouch);
}

}  // namespace zq::Strikeframe
