/*
 * Runs a prize wheel whose result is fixed before it moves. A free or paid turn draws a sector and
 * sets the target angle; update() eases the wheel there, then reads the prize back from the stop
 * angle and pays it. _isStarted blocks a second turn meanwhile. The static Spin gates the free
 * turn: it drops to 0 when that turn begins and returns to 1 when the stamped wait runs out or the
 * free-spin sector is hit.
 */
#include "game/economy/FortuneWheelManager.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/Countdown.h"
#include "game/economy/Labels.h"
#include "game/economy/Wallet.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"

namespace zq {
namespace {

void setAlpha(Button* button, float alpha) {
  if (Graphic* g = button ? button->graphic() : nullptr) g->color.a = alpha;
}

void setInteractable(const Ref<Button>& button, bool on) {
  if (Button* b = button.get()) b->interactable = on;
}

}  // namespace

Ref<FortuneWheelManager> FortuneWheelManager::instance;
int FortuneWheelManager::Spin = 1;
int FortuneWheelManager::CoinAmount = 0;

// The angles are negative because the wheel turns clockwise. Sector 360 arrives as 0, since a full
// turn leaves no remainder, and pays 10. The free-spin sector has no case because awardByAngle()
// handles it first.
int FortuneWheelManager::prizeAt(int s) {
  switch (s) {
    case -45: return 1;
    case -90: return 50;
    case -135: return 25;
    case -180: return 15;
    case -270: return 30;
    case -315: return 20;
    case 0: return 10;
    default: return 0;
  }
}

void FortuneWheelManager::awake() { instance = this; }

void FortuneWheelManager::start() {
  PreferenceStore& prefs = world().prefs();
  CoinAmount = 0;
  Spin = prefs.contains(prefkey::Spin) ? prefs.readInt(prefkey::Spin) : prefkey::SpinDefault;
  lastspinopen = Countdown::readStamp(world(), prefkey::LastSpinOpen);
  // The stamp must be read before this test. A stored 1 is lowered to 0 while the wait still runs;
  // the opposite change, 0 to 1, is left to update().
  if (!freeSpinReady()) setFreeSpinReady(false);
  setInteractable(TurnButton, Spin == 1);
}

double FortuneWheelManager::remainingSeconds() {
  return Countdown::remainingSeconds(world(), prefkey::LastSpinOpen, lastspinopen, MstoWait);
}

// Strictly below zero, so a wait with exactly 0 seconds left is not yet over.
bool FortuneWheelManager::freeSpinReady() { return remainingSeconds() < 0.0; }

void FortuneWheelManager::setFreeSpinReady(bool ready) {
  Spin = ready ? 1 : 0;
  world().prefs().writeInt(prefkey::Spin, Spin);
}

// Fixes the outcome and restarts the spin clock. Index 2 draws 135, so the target is -(135 + 1800)
// = -1935 degrees; less five full turns that is -135, which prizeAt() maps to 25.
void FortuneWheelManager::chooseResult() {
  const int index = world().random().range(0, static_cast<int>(kSectorAngles.size()));
  lastSector_ = kSectorAngles[static_cast<std::size_t>(index)];
  _finalAngle = -static_cast<float>(lastSector_ + 1800);  // five turns clockwise, then the sector
  _currentLerpRotationTime = 0.0f;
  _isStarted = true;
}

void FortuneWheelManager::TurnWheel() {
  if (_isStarted || Spin <= 0) return;
  chooseResult();
  PreviousCoinsAmount = CurrentCoinsAmount;
  CurrentCoinsAmount = world().prefs().readInt(prefkey::Diamond);
  // The free spin is used up and saved as the wheel starts, not when it stops, and
  // Spin_Button_Cick() below starts the next wait from the same moment.
  setFreeSpinReady(false);
  startRoutine(refreshWallet());
  Spin_Button_Cick();
  if (Button* ad = AdKey.get()) ad->object().setActive(true);
}

void FortuneWheelManager::CoinWheel() {
  if (_isStarted) return;
  PreferenceStore& prefs = world().prefs();
  const int wallet = prefs.readInt(prefkey::Diamond);
  CurrentCoinsAmount = wallet;
  // Tested before anything changes, so a wallet that is too small leaves the wheel, the button and
  // the balance as they were.
  if (wallet < TurnCost) {
    show(insufficient);
    return;
  }
  setInteractable(CoinButton, false);
  chooseResult();
  PreviousCoinsAmount = wallet;
  // Widened to 64 bits before the sign is turned, so negating cannot overflow. The free-spin stamp
  // is not touched, so a paid turn does not lengthen that wait.
  CurrentCoinsAmount = Wallet::add(prefs, prefkey::Diamond, -static_cast<std::int64_t>(TurnCost));
  startRoutine(refreshWallet());
}

Routine FortuneWheelManager::refreshWallet() {
  co_await waitSeconds(0.5f);
  PreviousCoinsAmount = CurrentCoinsAmount;
  CurrentCoinsAmount = world().prefs().readInt(prefkey::Diamond);
}

void FortuneWheelManager::awardByAngle() {
  // The drawn angles are whole degrees small enough for a float to hold exactly, so the cast loses
  // nothing and the comparison with the sector is exact.
  const int s = static_cast<int>(_startAngle);
  if (s == -kFreeSpinSector) {
    setFreeSpinReady(true);
    return;
  }
  rewardCoins(prizeAt(s));
}

// The wallet is paid here, when the wheel stops; claim only marks that the prize panel is still to
// be answered.
void FortuneWheelManager::rewardCoins(int amount) {
  // Added to the wallet as it stands now: diamonds paid or spent during the spin are kept.
  Wallet::add(world().prefs(), prefkey::Diamond, amount);
  claim = true;
  CoinAmount = amount;
  show(CoinRewarded);
  Labels::showNumber(CoinRewardedTXT.get(), amount);
}

void FortuneWheelManager::ClaimCoins() {
  if (!claim) return;
  CurrentCoinsAmount = world().prefs().readInt(prefkey::Diamond) + CoinAmount;
  startRoutine(refreshWallet());
  claim = false;
}

void FortuneWheelManager::checkCoin() {
  CurrentCoinsAmount = world().prefs().readInt(prefkey::Diamond);
  if (!_isStarted) setInteractable(CoinButton, true);
  setAlpha(CoinButton.get(), _isStarted ? 0.5f : 1.0f);
}

void FortuneWheelManager::showCountdown() { Labels::show(SpinBT.get(), Countdown::compact(remainingSeconds())); }

void FortuneWheelManager::ReduceWaitTime() {
  lastspinopen = Countdown::readStamp(world(), prefkey::LastSpinOpen);
  showCountdown();
}

void FortuneWheelManager::WatchAd_Spin() { setInteractable(Spin_Coin, false); }

void FortuneWheelManager::Spin_Button_Cick() { lastspinopen = Countdown::stampNow(world(), prefkey::LastSpinOpen); }

void FortuneWheelManager::update() {
  const bool usable = !_isStarted && Spin >= 1;
  setInteractable(TurnButton, usable);
  if (Button* turn = TurnButton.get()) {
    if (Graphic* g = turn->graphic()) g->color = glm::vec4(1.0f, 1.0f, 1.0f, usable ? 1.0f : 0.5f);
  }

  if (Spin == 0) {
    checkCoin();
    if (freeSpinReady()) {
      setFreeSpinReady(true);
      return;
    }
    if (ToReduceTime) {
      // The advert halves what is left of the real wait, once; the stamp moves back by that much.
      ToReduceTime = false;
      // With 4 s left the stamp moves back by 2 s, leaving 2 s. The lower bound of 0 stops a wait
      // that is already over from moving the stamp forward.
      const double half = std::max(0.0, remainingSeconds()) / 2.0;
      const auto shift = static_cast<Ticks>(half * static_cast<double>(kTicksPerSecond));
      lastspinopen = lastspinopen > shift ? lastspinopen - shift : 0;
      // Saved as well as kept in memory, because ReduceWaitTime() reads the stamp from the store
      // again and would otherwise bring back the longer wait.
      world().prefs().writeString(prefkey::LastSpinOpen, TickStamp::toText(lastspinopen));
    }
    showCountdown();
  } else if (Spin == 1) {
    ToReduceTime = false;  // no wait to shorten
    Labels::show(SpinBT.get(), "Spin!");
    WatchAd_Spin();
  }

  if (!_isStarted) return;
  _currentLerpRotationTime += world().time().deltaTime();
  if (_currentLerpRotationTime > kSpinSeconds) {
    _isStarted = false;
    _currentLerpRotationTime = kSpinSeconds;
    // Must come before awardByAngle(), which reads _startAngle. It also makes the next spin start
    // from where this one stopped, within one turn.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    awardByAngle();
  }
  const float t = _currentLerpRotationTime / kSpinSeconds;
  // A quintic ease with no speed at either end: t = 0.5 gives 0.125 * (0.5 * -12 + 10) = 0.5, half
  // of the way. On the last frame t is 1, so the wheel lands exactly on the target.
  const float e = std::clamp(t * t * t * (t * (6.0f * t - 15.0f) + 10.0f), 0.0f, 1.0f);
  if (SceneObject* wheel = Circle.get()) {
    wheel->transform().setLocalEulerAngles({0.0f, 0.0f, _startAngle + (_finalAngle - _startAngle) * e});
  }
}

void FortuneWheelManager::describe(Describer<FortuneWheelManager>& d) {
  d.field("CoinButton", &FortuneWheelManager::CoinButton)
      .field("TurnButton", &FortuneWheelManager::TurnButton)
      .field("AdKey", &FortuneWheelManager::AdKey)
      .field("Spin_Coin", &FortuneWheelManager::Spin_Coin)
      .field("SpinBT", &FortuneWheelManager::SpinBT)
      .field("Circle", &FortuneWheelManager::Circle)
      .field("TurnCost", &FortuneWheelManager::TurnCost)
      .field("CoinRewarded", &FortuneWheelManager::CoinRewarded)
      .field("CoinRewardedTXT", &FortuneWheelManager::CoinRewardedTXT)
      .field("MstoWait", &FortuneWheelManager::MstoWait)
      .field("insufficient", &FortuneWheelManager::insufficient)
      .field("ToReduceTime", &FortuneWheelManager::ToReduceTime)
      .operation("TurnWheel", &FortuneWheelManager::TurnWheel)
      .operation("CoinWheel", &FortuneWheelManager::CoinWheel)
      .operation("ClaimCoins", &FortuneWheelManager::ClaimCoins)
      .operation("ReduceWaitTime", &FortuneWheelManager::ReduceWaitTime)
      .operation("WatchAd_Spin", &FortuneWheelManager::WatchAd_Spin)
      .operation("checkCoin", &FortuneWheelManager::checkCoin)
      .operation("Spin_Button_Cick", &FortuneWheelManager::Spin_Button_Cick);
}

}  // namespace zq
