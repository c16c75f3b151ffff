// The fortune wheel: free and paid spins, the drawn sector and its prize, the free-spin wait and
// its countdown, and the advert setters.
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Image.h"

#include "game/economy/FortuneWheelManager.h"
#include "tests/game/economy/EconomyFixture.h"

namespace zq {
namespace {

// Spins the wheel with chosen random seeds and checks the sector, the wallet, the buttons and the
// free-spin countdown. A spin is started by a direct call, plays out over frames, and pays its
// prize when it ends. The free-spin wait runs on the stopped local clock from a stamp kept in
// preferences, so playing out a spin uses up none of it. Tests that need a waiting wheel write
// that stamp before open, whose first step already acts on it. The ready-spin flag and the last
// prize are static members, shared by the wheels of successive scenes.
constexpr float kHourMs = 3'600'000.0f;

class WheelTest : public test::EconomyTest {
 public:
  // The wait is a scene field in milliseconds, one hour by default. The buttons carry images
  // because their alpha is checked as well as their interactable state, and both panels start
  // inactive so that a test can see the wheel open them.
  void open(float msToWait = kHourMs) {
    t.load(R"({"objects": [
      {"name": "Wheel", "components": [{"type": "FortuneWheelManager", "fields": {
        "CoinButton": {"ref": "Paid"}, "TurnButton": {"ref": "Free"}, "AdKey": {"ref": "AdKey"},
        "Spin_Coin": {"ref": "SpinCoin"}, "SpinBT": {"ref": "SpinText"}, "Circle": {"ref": "Circle"},
        "CoinRewarded": {"ref": "PrizePanel"}, "CoinRewardedTXT": {"ref": "PrizeText"},
        "insufficient": {"ref": "Insufficient"}, "MstoWait": )" +
           std::to_string(msToWait) + R"(}}]},
      )" + button("Paid") + "," + button("Free") + "," + button("AdKey") + "," + button("SpinCoin") + "," +
           label("SpinText", true) + "," + label("PrizeText", true) + "," + hidden("PrizePanel") + "," +
           hidden("Insufficient") + R"(, {"id": "Circle", "name": "Circle"}]})");
    t.step();
  }
  FortuneWheelManager& wheel() { return t.component<FortuneWheelManager>("Wheel"); }
  float wheelAngle() { return t.object("Circle").transform().localEulerAngles().z; }
  /// Plays out a spin (4 s and a frame).
  void finishSpin() { t.run(4.1f); }
};

// Ties a seed to the sector it draws, in degrees as a multiple of 45, and to the diamonds that
// sector pays. The eight rows cover the whole circle, with 360 standing for the sector at angle 0.
struct DrawCase {
  std::uint32_t seed;
  int sector;
  int prize;
};

TEST_F(WheelTest, EachSeededDrawStopsOnItsSectorAndPaysItsPrize) {
  const DrawCase cases[] = {{7, 45, 1},   {5, 90, 50},   {17, 135, 25}, {1, 180, 15},
                            {3, 225, 0},  {18, 270, 30}, {8, 315, 20},  {4, 360, 10}};
  // Each round starts from 500 diamonds, pays 200 and adds the prize, so sector 90 ends at 300 +
  // 50 = 350. The fresh stamp keeps the free spin waiting, so a ready flag at the end can come
  // only from sector 225.
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.sector);
    prefs().clear();
    prefs().writeInt(prefkey::Diamond, 500);
    prefs().writeString(prefkey::LastSpinOpen, TickStamp::toText(t.world.clock().now()));  // waiting
    open();
    // Seeded after open and right before the spin, so that nothing drawn while the scene loads can
    // shift the result.
    t.world.random().seed(c.seed);
    wheel().CoinWheel();
    finishSpin();
    EXPECT_EQ(wheel().lastSector(), c.sector);
    // Sector 90 leaves the circle at 270 degrees and sector 360 at 0. The angle is normalised
    // first, since the wheel may hold it as a negative value or with whole turns.
    EXPECT_NEAR(normaliseAngle(wheelAngle()), static_cast<float>((360 - c.sector) % 360), 1e-2f)
        << "a rotation of -a shows sector a";
    EXPECT_EQ(wheel()._startAngle, c.sector == 360 ? 0.0f : -static_cast<float>(c.sector));
    EXPECT_EQ(diamonds(), 300 + c.prize);
    EXPECT_EQ(FortuneWheelManager::CoinAmount, c.prize);
    EXPECT_EQ(wheel().CoinRewarded->activeSelf(), c.sector != 225);
    EXPECT_EQ(FortuneWheelManager::Spin, c.sector == 225 ? 1 : 0) << "225 gives a free spin instead";
  }
}

TEST_F(WheelTest, APaidSpinNeedsTheWholePriceAndSpendsItAtOnce) {
  prefs().writeInt(prefkey::Diamond, 199);
  open();
  wheel().CoinWheel();
  EXPECT_TRUE(wheel().insufficient->activeSelf());
  EXPECT_FALSE(wheel()._isStarted);
  EXPECT_EQ(diamonds(), 199);

  // The same wheel accepts the spin without a reload, so the price is checked against the stored
  // wallet at the moment of the call. No frame runs before the checks below, so payment and button
  // change happen inside CoinWheel itself.
  prefs().writeInt(prefkey::Diamond, 200);
  wheel().CoinWheel();
  EXPECT_TRUE(wheel()._isStarted);
  EXPECT_EQ(diamonds(), 0) << "paid before the prize";
  EXPECT_FALSE(interactable("Paid"));
  EXPECT_EQ(prefs().readString(prefkey::LastSpinOpen), "") << "a paid spin leaves the free spin's stamp alone";
}

TEST_F(WheelTest, ThePrizeIsAddedToTheWalletAsItStandsWhenTheSpinEnds) {
  prefs().writeInt(prefkey::Diamond, 300);
  open();
  t.world.random().seed(5);  // 50 diamonds
  wheel().CoinWheel();
  t.run(2.0f);
  // The spin has already taken 200 of the 300. Adding 50 to the 40 now stored gives 90, while a
  // balance remembered from the start of the spin would give 150.
  prefs().writeInt(prefkey::Diamond, 40);  // spent elsewhere while the wheel turns
  finishSpin();
  EXPECT_EQ(diamonds(), 90);

  // Ten below the largest value, the prize of 50 would overflow a 32-bit integer. Seeding with 5
  // again repeats that prize.
  prefs().writeInt(prefkey::Diamond, std::numeric_limits<std::int32_t>::max() - 10);
  t.world.random().seed(5);
  wheel().TurnWheel();  // free: nothing paid first
  finishSpin();
  EXPECT_EQ(diamonds(), std::numeric_limits<std::int32_t>::max()) << "the wallet saturates";
}

TEST_F(WheelTest, ASpinWhileTheWheelTurnsOrAFreeSpinThatIsNotReadyDoesNothing) {
  prefs().writeInt(prefkey::Diamond, 1000);
  open();
  wheel().TurnWheel();
  const std::string stamp = prefs().readString(prefkey::LastSpinOpen);
  EXPECT_FALSE(stamp.empty());
  // One frame runs before the target angle is noted, so the comparison is made on a wheel already
  // in motion. A second draw would change the target, and a paid one would also take 200 diamonds.
  t.step();
  const float target = wheel()._finalAngle;
  wheel().CoinWheel();
  wheel().TurnWheel();
  EXPECT_EQ(diamonds(), 1000);
  EXPECT_EQ(wheel()._finalAngle, target);
  finishSpin();
  // The fixture's seed 1 draws 180. Sector 225 would hand out a free spin and spoil the check
  // below, where 60 s of the one-hour wait have passed and the spin must be refused.
  ASSERT_EQ(wheel().lastSector(), 180);

  advanceClock(60);
  wheel().TurnWheel();
  EXPECT_FALSE(wheel()._isStarted);
  EXPECT_EQ(prefs().readString(prefkey::LastSpinOpen), stamp) << "no new stamp";
}

TEST_F(WheelTest, TheFreeSpinSectorGivesANewSpinWithNoCooldown) {
  open();
  t.world.random().seed(3);  // 225
  ASSERT_TRUE(interactable("Free"));
  wheel().TurnWheel();
  const std::string stamp = prefs().readString(prefkey::LastSpinOpen);
  t.step();
  EXPECT_FALSE(interactable("Free")) << "not while it turns";
  finishSpin();
  EXPECT_TRUE(interactable("Free"));
  EXPECT_EQ(prefs().readInt(prefkey::Spin), 1);
  EXPECT_EQ(label("SpinText"), "Spin!");
  EXPECT_EQ(prefs().readString(prefkey::LastSpinOpen), stamp);

  // The clock stands still during a spin, so without these five seconds the second stamp would
  // equal the first and the comparison could not tell them apart.
  advanceClock(5);
  t.world.random().seed(4);  // 360, from the stop angle of the last spin
  wheel().TurnWheel();
  EXPECT_NE(prefs().readString(prefkey::LastSpinOpen), stamp) << "the next free spin stamps again";
  finishSpin();
  EXPECT_EQ(wheel()._startAngle, 0.0f) << "360 stops at 0";
  // The wallet began at 0, sector 225 paid nothing and sector 360 paid 10.
  EXPECT_EQ(diamonds(), 10);
}

TEST_F(WheelTest, TheCountdownShowsTheWaitInWholeSeconds) {
  prefs().writeString(prefkey::LastSpinOpen, TickStamp::toText(t.world.clock().now()));
  open(725'000.0f);
  EXPECT_EQ(FortuneWheelManager::Spin, 0);
  EXPECT_EQ(label("SpinText"), "0h12m05s");
  advanceClock(0.6);  // 724.4 s left: rounded, never "0h12m04.4s" or "0h04m60s"
  t.step();
  EXPECT_EQ(label("SpinText"), "0h12m04s");
  // 724.4 - 664.9 leaves 59.5 s, which rounds to 60 and must carry into the minutes. Rounding the
  // seconds after splitting off the minutes would show 60 in the seconds place.
  advanceClock(664.9);  // 59.5 s
  t.step();
  EXPECT_EQ(label("SpinText"), "0h01m00s");

  // The clock has moved 665.5 s by now, so a new stamp is needed for the full 12,000 s, or 3 h 20
  // min, to show.
  prefs().writeString(prefkey::LastSpinOpen, TickStamp::toText(t.world.clock().now()));
  open(12'000'000.0f);
  EXPECT_EQ(label("SpinText"), "3h20m00s");
}

TEST_F(WheelTest, TheWaitAdvertHalvesTheRealWaitOnceAndTheCountdownTellsTheTruth) {
  prefs().writeString(prefkey::LastSpinOpen, TickStamp::toText(t.world.clock().now()));
  open(725'000.0f);
  wheel().ToReduceTime = true;
  t.step();
  EXPECT_EQ(label("SpinText"), "0h06m03s") << "725 s halved to 362.5, rounded";
  EXPECT_FALSE(wheel().ToReduceTime) << "once";
  t.step(5);
  EXPECT_EQ(label("SpinText"), "0h06m03s");

  // The stamp moved and was saved: the wheel of the next visit sees the shorter wait too.
  open(725'000.0f);
  EXPECT_EQ(label("SpinText"), "0h06m03s");
  // 363 s is just past the 362.5 s that remain after halving.
  advanceClock(363);
  t.step(2);  // the frame that finds the wait over marks the spin ready; the next one says so
  EXPECT_EQ(label("SpinText"), "Spin!");
  EXPECT_EQ(FortuneWheelManager::Spin, 1);
}

TEST_F(WheelTest, AStampAheadOfTheClockCountsAsNow) {
  prefs().writeString(prefkey::LastSpinOpen, TickStamp::toText(t.world.clock().now() + 30 * kTicksPerDay));
  open();
  EXPECT_EQ(label("SpinText"), "1h00m00s") << "one wait from now, not thirty days";
  EXPECT_EQ(prefs().readString(prefkey::LastSpinOpen), TickStamp::toText(t.world.clock().now()));
}

TEST_F(WheelTest, CheckCoinDimsThePaidButtonWhileTheWheelTurns) {
  // After the price of 200, another 200 remain, so the paid button can come back whichever sector
  // is drawn. The fresh stamp and the zero flag keep the free button dimmed throughout.
  prefs().writeInt(prefkey::Diamond, 400);
  prefs().writeInt(prefkey::Spin, 0);
  prefs().writeString(prefkey::LastSpinOpen, TickStamp::toText(t.world.clock().now()));
  open();
  const auto alpha = [this](const char* name) { return t.component<Image>(name).color.a; };
  wheel().CoinWheel();
  t.step();
  EXPECT_EQ(alpha("Paid"), 0.5f);
  EXPECT_EQ(alpha("Free"), 0.5f);
  EXPECT_FALSE(interactable("Paid"));
  finishSpin();
  EXPECT_EQ(alpha("Paid"), 1.0f);
  EXPECT_TRUE(interactable("Paid"));
  EXPECT_EQ(alpha("Free"), 0.5f) << "no free spin is ready";
}

TEST_F(WheelTest, AdvertsGrantASpinAndTheClaimRefreshesTheWallet) {
  prefs().writeString(prefkey::LastSpinOpen, TickStamp::toText(t.world.clock().now()));
  open();
  ASSERT_EQ(FortuneWheelManager::Spin, 0);
  // The static flag is set directly, as an outside caller would do it. The wheel picks it up on
  // the next frame and enables the free button although the hour's wait has not passed.
  FortuneWheelManager::Spin = 1;  // the extra-spin advert
  t.step();
  EXPECT_TRUE(interactable("Free"));
  t.world.random().seed(18);  // 30
  wheel().TurnWheel();
  finishSpin();
  EXPECT_TRUE(wheel().claim);
  EXPECT_EQ(FortuneWheelManager::CoinAmount, 30);
  wheel().ClaimCoins();
  EXPECT_FALSE(wheel().claim);
  EXPECT_EQ(wheel().CurrentCoinsAmount, 60) << "the wallet as the label will show it";
  EXPECT_EQ(diamonds(), 30) << "the claim itself pays nothing";
}

}  // namespace
}  // namespace zq
