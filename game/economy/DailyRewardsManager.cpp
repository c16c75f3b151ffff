/*
 * Offers one card reward per calendar day, reveals it and pays it out. awake() loads the table
 * text and works out availableReward, and start() parses that text into the amounts. ClaimPrize()
 * then draws an amount, marks the day as used and starts the reveal, while OnClaimClicked() makes
 * the payment. currReward, multiplier and claimPending_ carry the result from the turned card to
 * the payment. The claim date is stored as a day of the year without its year, which shapes the
 * arithmetic in CheckRewards().
 */
#include "game/economy/DailyRewardsManager.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "game/economy/DailyRewardUI.h"
#include "game/economy/Labels.h"
#include "game/economy/RewardTable.h"
#include "game/economy/Wallet.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"
#include "game/services/AdReference.h"

namespace zq {
namespace {

// Gregorian rule: 2024 and 2000 have 366 days, 2100 has 365.
int daysInYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 366 : 365; }

void setInteractable(Button* button, bool on) {
  if (button) button->interactable = on;
}

}  // namespace

Ref<DailyRewardsManager> DailyRewardsManager::instance;

void DailyRewardsManager::awake() {
  // The first manager to wake keeps the slot for as long as it exists; later ones do not replace
  // it.
  if (!instance) instance = this;
  PreferenceStore& prefs = world().prefs();
  // The default table is written only when the key is absent, so a stored table is never
  // overwritten here.
  if (!prefs.contains(prefkey::RewardData)) {
    prefs.writeString(prefkey::RewardData, RewardTable::defaultText());
    prefs.flush();
  }
  rewardData = prefs.readString(prefkey::RewardData);
  is_Initialized = true;
  CheckRewards();
}

void DailyRewardsManager::start() {
  loadTable();
  Labels::show(infoText.get(), "Tap on a card to get a reward!");
  PreferenceStore& prefs = world().prefs();
  const int exit = prefs.readInt(prefkey::DateOfExit);
  if (exit == 0) {
    prefs.writeInt(prefkey::DateOfExit, 1);
  } else if (world().clock().nowDateTime().dayOfYear - exit >= 2) {
    Wallet::add(prefs, prefkey::TotalDays, 1);
  }
}

void DailyRewardsManager::loadTable() {
  std::string problem;
  // parse() returns a usable table even when it reports a problem, so the amounts are assigned
  // either way.
  const RewardTable table = RewardTable::parse(rewardData, problem);
  if (!problem.empty()) {
    // The stored text stays as it is: a later version may read what this one cannot.
    Log::error("DailyRewardsManager: the reward table under \"{}\" is broken ({}); using what is valid and the "
               "default for the rest",
               prefkey::RewardData, problem);
  }
  coinAmounts = table.coins;
  hintAmounts = table.hints;
}

void DailyRewardsManager::update() {
  // The date is watched only while the "come back" panel is visible. On a new day CheckRewards()
  // makes a card available and ActivateDueTimer() then hides the panel, which also ends this
  // polling.
  SceneObject* due = dueTimeBg.get();
  if (!due || !due->activeInHierarchy()) return;
  // A menu left open over midnight offers the new day's card.
  if (world().clock().nowDateTime().dayOfYear != checkedDay_) {
    CheckRewards();
    ActivateDueTimer();
    return;
  }
  Labels::show(dueTime.get(), "Come back Next Day!");
}

// Derives availableReward from the stored claim day and today, then updates the cards to match. A
// missing or out-of-range stamp counts as never claimed, so a damaged store cannot lock the player
// out.
void DailyRewardsManager::CheckRewards() {
  PreferenceStore& prefs = world().prefs();
  const LocalDateTime today = world().clock().nowDateTime();
  checkedDay_ = today.dayOfYear;
  if (!prefs.contains(prefkey::LastRewardTime)) {
    availableReward = 1;
  } else if (const int last = prefs.readInt(prefkey::LastRewardTime); last < 1 || last > 366) {
    Log::warning("DailyRewardsManager: \"{}\" is {}, not a day of the year; treating it as never claimed",
                 prefkey::LastRewardTime, last);
    availableReward = 1;
  } else {
    // The difference turns negative across New Year. With last = 365 and today = 1 after a 365-day
    // year, -364 + 365 = 1, the very next day. With last = 364 and today = 2 it is -362 + 365 = 3,
    // so days were missed.
    int days = today.dayOfYear - last;
    if (days < 0) {
      // The last claim was in an earlier year (31 Dec to 1 Jan is one day).
      days += daysInYear(today.year - 1);
      if (days < 1) days = 2;  // a day 366 before a short year: two years or more ago
    }
    // Zero days means today's card has been used. A gap of two days or more still gives a card but
    // restarts DayValue at 0 and ConsistentDays at 1.
    if (days == 0) {
      availableReward = 0;
    } else if (days == 1) {
      availableReward = 1;
      Wallet::add(prefs, prefkey::ConsistentDays, 1);
    } else {
      availableReward = 1;
      prefs.writeInt(prefkey::DayValue, 0);
      prefs.writeInt(prefkey::ConsistentDays, 1);
    }
  }
  setCardsInteractable();
}

void DailyRewardsManager::setCardsInteractable() {
  for (const Ref<DailyRewardUI>& card : randButtons) {
    // Cards whose object is gone are skipped, and setInteractable() accepts a card without a
    // Button.
    if (DailyRewardUI* c = card.get()) setInteractable(c->object().getComponent<Button>(), availableReward == 1);
  }
}

// Reapplies the current availableReward without looking at the date again; CheckRewards() does
// both.
void DailyRewardsManager::UpdateButtons() { setCardsInteractable(); }

// Turns the card at index. The bounds and the Ref are checked first because the index comes from
// the caller and a card may have been destroyed.
void DailyRewardsManager::ClaimPrize(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= randButtons.size() || !randButtons[static_cast<std::size_t>(index)]) {
    Log::warning("DailyRewardsManager: no card {} (the scene has {}); nothing is given", index, randButtons.size());
    return;
  }
  // Only this branch sets claimPending_, so a click with no reward due replays the reveal without
  // creating a new payment.
  if (availableReward == 1) {
    // These checks come before backBtn is switched off, because only showResult() switches it on
    // again and an early return would leave it off.
    if (dailyRewards.empty() || coinAmounts.empty()) {
      Log::warning("DailyRewardsManager on '{}': no reward configured; nothing is given", object().path());
      return;
    }
    setInteractable(backBtn.get(), false);
    // This works on a copy, so neither the drawn amount nor the later multiplication changes the
    // configured reward.
    currReward = dailyRewards.front();
    // The drawn amount replaces the one from the scene. The index relies on range() leaving out
    // its upper bound.
    currReward.amount = coinAmounts[static_cast<std::size_t>(world().random().range(0, static_cast<int>(coinAmounts.size())))];

    DailyRewardUI& card = *randButtons[static_cast<std::size_t>(index)];
    if (Image* icon = card.rewardIcon.get()) icon->sprite = currReward.icon;
    Labels::showNumber(card.rewardAmount.get(), currReward.amount, "+");
    if (Image* mark = card.questionMark.get()) mark->sprite = iOverrideQuesMark;
    SceneObject& chosen = card.object();
    // The chosen card glides to its parent's position, or to the world origin if it has no parent,
    // while it doubles in size.
    const SceneObject* parent = chosen.parent();
    Tweens& tweens = Tweens::of(world());
    tweens.move(chosen, parent ? Placement::position(*parent) : glm::vec3(0.0f), 1.0f).ease(Ease::OutExpo);
    tweens.scale(chosen, {2.0f, 2.0f, 0.0f}, 1.0f).ease(Ease::OutExpo);
    if (Animator* flip = chosen.getComponent<Animator>()) flip->setEnabled(true);
    for (const Ref<DailyRewardUI>& other : randButtons) {
      if (DailyRewardUI* o = other.get(); o && o != &card) o->object().setActive(false);
    }

    const std::string_view type = rewardTypeName(currReward.reward_type);
    Labels::show(DeltaCoinsText.get(), fmt::format("+<color=#FFAE00>{0}</color> {1}", currReward.amount, type));
    if (Image* icon = DeltaIcon.get()) icon->sprite = currReward.icon;
    Labels::show(infoText.get(), "CLAIM YOUR REWARDS!");

    PreferenceStore& prefs = world().prefs();
    // The stamp must be written before CheckRewards() runs below: that call then finds zero days,
    // sets availableReward to 0 and disables the cards. The day is thus used up when the card is
    // turned, whereas the diamonds are added in OnClaimClicked().
    prefs.writeInt(prefkey::LastRewardTime, world().clock().nowDateTime().dayOfYear);
    Wallet::add(prefs, prefkey::DayValue, 1);
    prefs.flush();
    CheckRewards();
    claimPending_ = true;
  }
  startRoutine(showResult());
}

// Shows the two buttons at once but holds the popup back for three seconds, which leaves time for
// the one-second card tweens to finish. It then hands the back button over to the player again.
Routine DailyRewardsManager::showResult() {
  show(claimBtn);
  show(adBtn);
  co_await waitSeconds(3.0f);
  show(DailyRewardsPopup);
  hide(UiContainer);
  CheckRewards();
  setInteractable(backBtn.get(), true);
  if (Image* icon = DeltaIcon.get()) {
    // child(1) is the second child, shown only for a coin reward; an icon with fewer children is
    // left alone.
    if (Transform* second = icon->object().transform().child(1)) {
      setShown(&second->object(), currReward.reward_type == RewardType::Coins);
    }
  }
}

void DailyRewardsManager::OnClaimClicked() {
  if (!claimPending_) return;  // one payment per turned card, however often the button is pressed
  claimPending_ = false;
  // The multiplier is folded into currReward before the label and the payment, so both use the
  // same number: 50 drawn with a multiplier of 2 shows and pays 100. Resetting it to 1 keeps the
  // doubling from reaching the next claim.
  currReward.amount *= multiplier;
  multiplier = 1;
  Labels::show(DeltaCoinsText.get(), fmt::format("+<color=#FFAE00>{0}</color> {1} Added", currReward.amount,
                                                 rewardTypeName(currReward.reward_type)));
  switch (currReward.reward_type) {
    case RewardType::Coins:
      Wallet::add(world().prefs(), prefkey::Diamond, currReward.amount);
      hide(InfoTxtGameObj);
      hide(UiContainer);
      // The rate is the share of the burst per item. 0.15 needs seven steps to reach 1 (6 x 0.15 =
      // 0.9, 7 x 0.15 = 1.05), so seven coins fly whatever the amount.
      flyRewards(true, 0.15f);
      break;
    case RewardType::Hints:
      Log::error("Hints Awarded");
      // Here the rate makes the item count follow the amount: 4 gives 0.25 and four items. An
      // amount of 0 gives infinity in floating point, which ends the loop after one item.
      flyRewards(false, 1.0f / static_cast<float>(currReward.amount));
      break;
    case RewardType::none: break;
  }
  hide(claimBtn);
  hide(adBtn);
  startRoutine(hideAfterClaim());
}

Routine DailyRewardsManager::hideAfterClaim() {
  // The last of the seven coins spawns about 0.3 s in and lives 1.4 s, so the popup outlasts the
  // flight.
  co_await waitSeconds(3.0f);
  hide(DailyRewardsPopup);
  ActivateDueTimer();
}

void DailyRewardsManager::ActivateDueTimer() { setShown(dueTimeBg, availableReward == 0); }

void DailyRewardsManager::CheckFun() { ActivateDueTimer(); }

void DailyRewardsManager::DoubleDiamonds() {
  // Has to be called before OnClaimClicked(), which reads the multiplier. Assigning 2 instead of
  // multiplying means repeated calls do not stack.
  multiplier = 2;
  show(x2Button);
}

// Only the stored stamp goes; availableReward and the cards change at the next CheckRewards().
void DailyRewardsManager::Reset() { world().prefs().remove(prefkey::LastRewardTime); }

void DailyRewardsManager::flyRewards(bool coins, float rate) {
  const SceneObject* end = (coins ? endPointCoin : endPointHint).get();
  // endPoint is shared by all flying items and read half a second into each flight, so it is set
  // before the routines start.
  endPoint = end ? glm::vec2(Placement::position(*end)) : glm::vec2(0.0f);
  startRoutine(refreshLabels(coins));
  startRoutine(spawnItems(coins ? coinTemplate : hintTemplate, rate));
}

Routine DailyRewardsManager::refreshLabels(bool coins) {
  // The five refreshes fall at about 1.2 to 1.6 s, around the time the first items land. The menu
  // is looked up each time because it can disappear between waits.
  co_await waitSeconds(1.2f);
  for (int i = 0; i < 5; ++i) {
    if (!coins) {
      Log::info("DailyRewardsManager: hint labels refreshed");
    } else if (AdReference* menu = AdReference::instance.get()) {
      menu->UpdateCoinValue();
    }
    co_await waitSeconds(0.1f);
  }
}

// The template is taken by value, so the coroutine keeps its own copy across the waits.
Routine DailyRewardsManager::spawnItems(TemplateRef item, float rate) {
  if (!item) {
    Log::warning("DailyRewardsManager on '{}': no template for the flying reward", object().path());
    co_return;
  }
  float spawned = 0.0f;
  for (;;) {
    SceneObject* from = startPoint.get();
    const glm::vec3 at = from ? Placement::position(*from) : glm::vec3(0.0f);
    if (SceneObject* copy = world().instantiate(*item.target, at, glm::quat(1, 0, 0, 0), from)) {
      copy->transform().setLocalScale(glm::vec3(1.0f));
      Placement::setPosition(*copy, at);
      startRoutine(flyItem(copy));
    }
    spawned += rate;
    // Testing after the spawn means at least one item appears, and no wait follows the last one.
    if (spawned >= 1.0f) break;
    co_await waitSeconds(0.05f);
  }
}

// One item's flight: a random 0.3 s hop, a rest until 0.5 s, then the glide to endPoint. The Ref
// is checked after each wait because the item may have been destroyed in between.
Routine DailyRewardsManager::flyItem(Ref<SceneObject> item) {
  Tweens& tweens = Tweens::of(world());
  if (SceneObject* o = item.get()) {
    Random& random = world().random();
    const float dx = random.range(-0.8f, 0.8f);
    const float dy = random.range(-0.4f, 1.5f);
    tweens.move(*o, Placement::position(*o) + glm::vec3(dx, dy, 0.0f), 0.3f);
  }
  co_await waitSeconds(0.5f);
  if (SceneObject* o = item.get()) {
    tweens.move(*o, glm::vec3(endPoint, 0.0f), 1.0f).ease(Ease::InOutSine);
    tweens.scale(*o, {0.3f, 0.3f, 0.0f}, 4.0f).ease(Ease::OutExpo);
  }
  // This wait is shorter than the one-second glide and the four-second shrink, so both tweens are
  // still running when the item is removed and have to be stopped first.
  co_await waitSeconds(0.9f);
  if (SceneObject* o = item.get()) {
    tweens.kill(*o);  // only this item's: other tweens of the menu run on
    world().destroy(*o);
  }
}

// currReward, claimPending_ and checkedDay_ are left out: they are running state, set by
// ClaimPrize() and CheckRewards().
void DailyRewardsManager::describe(Describer<DailyRewardsManager>& d) {
  d.field("dailyRewards", &DailyRewardsManager::dailyRewards)
      .field("availableReward", &DailyRewardsManager::availableReward)
      .field("dueTime", &DailyRewardsManager::dueTime)
      .field("randButtons", &DailyRewardsManager::randButtons)
      .field("claimBtn", &DailyRewardsManager::claimBtn)
      .field("adBtn", &DailyRewardsManager::adBtn)
      .field("dueTimeBg", &DailyRewardsManager::dueTimeBg)
      .field("infoText", &DailyRewardsManager::infoText)
      .field("DeltaCoinsText", &DailyRewardsManager::DeltaCoinsText)
      .field("DeltaIcon", &DailyRewardsManager::DeltaIcon)
      .field("iOverrideQuesMark", &DailyRewardsManager::iOverrideQuesMark)
      .field("backBtn", &DailyRewardsManager::backBtn)
      .field("DailyRewardsPopup", &DailyRewardsManager::DailyRewardsPopup)
      .field("InfoTxtGameObj", &DailyRewardsManager::InfoTxtGameObj)
      .field("UiContainer", &DailyRewardsManager::UiContainer)
      .field("multiplier", &DailyRewardsManager::multiplier)
      .field("x2Button", &DailyRewardsManager::x2Button)
      .field("coinTemplate", &DailyRewardsManager::coinTemplate)
      .field("hintTemplate", &DailyRewardsManager::hintTemplate)
      .field("startPoint", &DailyRewardsManager::startPoint)
      .field("endPointCoin", &DailyRewardsManager::endPointCoin)
      .field("endPointHint", &DailyRewardsManager::endPointHint)
      .operation("ClaimPrize", &DailyRewardsManager::ClaimPrize)
      .operation("OnClaimClicked", &DailyRewardsManager::OnClaimClicked)
      .operation("DoubleDiamonds", &DailyRewardsManager::DoubleDiamonds)
      .operation("CheckRewards", &DailyRewardsManager::CheckRewards)
      .operation("CheckFun", &DailyRewardsManager::CheckFun)
      .operation("ActivateDueTimer", &DailyRewardsManager::ActivateDueTimer)
      .operation("UpdateButtons", &DailyRewardsManager::UpdateButtons)
      .operation("Initialize", &DailyRewardsManager::Initialize)
      .operation("Reset", &DailyRewardsManager::Reset);
}

}  // namespace zq
