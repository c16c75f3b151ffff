// The fortune wheel of the home menu. A free spin comes back MstoWait milliseconds after the
// last one (stamped in "LastSpinOpen"); a paid spin costs TurnCost "Diamond" at any time. The
// result is drawn first, uniformly among eight sectors, then the wheel turns five times and
// onto it in four seconds; the prize is read from the stop angle and added to "Diamond" as the
// wallet stands when the spin ends. Sector 225 pays nothing but gives a free spin at once.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/LocalClock.h"
#include "engine/time/Routine.h"

namespace zq {

class Button;
class Text;

class FortuneWheelManager : public Component {
 public:
  /// The wheel that woke last.
  static Ref<FortuneWheelManager> instance;
  /// 1: a free spin is ready; 0: waiting. Mirrored in "Spin"; an advert may set both.
  static int Spin;
  /// The last prize (the advert that doubles it reads this).
  static int CoinAmount;

  /// Sector angles (degrees), by drawn index.
  static constexpr std::array<int, 8> kSectorAngles = {45, 90, 135, 180, 225, 270, 315, 360};
  /// The sector that gives a free spin instead of diamonds.
  static constexpr int kFreeSpinSector = 225;
  /// Spin length (s) and turns before the sector.
  static constexpr float kSpinSeconds = 4.0f;
  /// Diamonds for a wheel stopped at `s`, the integer part of its stop angle (0 for 360).
  static int prizeAt(int s);

  bool _isStarted = false;
  float _finalAngle = 0.0f;
  float _startAngle = 0.0f;
  float _currentLerpRotationTime = 0.0f;
  Ref<Button> CoinButton;
  Ref<Button> TurnButton;
  Ref<Button> AdKey;
  Ref<Button> Spin_Coin;
  Ref<Text> SpinBT;
  /// The wheel, turned about its depth axis.
  Ref<SceneObject> Circle;
  int TurnCost = 200;
  int CurrentCoinsAmount = 0;
  int PreviousCoinsAmount = 0;
  Ref<SceneObject> CoinRewarded;
  Ref<Text> CoinRewardedTXT;
  /// Tick stamp of the last free spin, mirrored in "LastSpinOpen".
  Ticks lastspinopen = 0;
  /// Free-spin cooldown (ms).
  float MstoWait = 5000.0f;
  /// A prize was given and not yet claimed.
  bool claim = false;
  Ref<SceneObject> insufficient;
  /// Set by the advert that shortens the wait: the remaining wait is halved once.
  bool ToReduceTime = false;

  void awake() override;
  void start() override;
  void update() override;

  /// Free spin; does nothing while the wheel turns or when no free spin is ready.
  void TurnWheel();
  /// Paid spin; does nothing while the wheel turns.
  void CoinWheel();
  void ClaimCoins();
  /// Reads the stamp again and refreshes the countdown.
  void ReduceWaitTime();
  void WatchAd_Spin();
  void checkCoin();
  /// Stamps now as the last free spin.
  void Spin_Button_Cick();

  /// The free spin's wait is over.
  bool freeSpinReady();
  /// Seconds until the free spin is ready (negative once it is).
  double remainingSeconds();
  /// The sector angle the last spin was drawn onto (0 before any).
  int lastSector() const { return lastSector_; }

  static void describe(Describer<FortuneWheelManager>& d);

 private:
  void chooseResult();
  void awardByAngle();
  void rewardCoins(int amount);
  void showCountdown();
  void setFreeSpinReady(bool ready);
  Routine refreshWallet();

  int lastSector_ = 0;
};

}  // namespace zq
