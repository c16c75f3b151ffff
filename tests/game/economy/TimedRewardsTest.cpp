// Timers of the menu and the play scene: the energy refill wait and its countdown text, the
// frame countdowns, the slider health bar and the coin burst.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "game/economy/CoinAnimation.h"
#include "game/economy/EnergyTimer.h"
#include "game/economy/FrameCountdown.h"
#include "game/economy/HealthBar.h"
#include "tests/game/economy/EconomyFixture.h"

namespace zq {
namespace {

// Counts the event bindings a countdown or timer fires.
struct EventProbe : Component {
  // The count belongs to the component, so a newly loaded scene starts again from zero.
  int fired = 0;
  void Fire() { ++fired; }
  // Registers Fire under its name, which lets an event binding in scene text call it.
  static void describe(Describer<EventProbe>& d) { d.operation("Fire", &EventProbe::Fire); }
};

class TimerTest : public test::EconomyTest {
 public:
  // The probe belongs to these tests and not to the game's own setup, so it has to be registered
  // before a scene that names it is loaded. The base constructor has already prepared the world by
  // then.
  TimerTest() { ComponentRegistry::global().add<EventProbe>("EventProbe"); }
  int fired() { return t.component<EventProbe>("Probe").fired; }
  static std::string probe() {
    return R"({"name": "Probe", "components": [{"type": "EventProbe"}]})";
  }
  // The binding finds its target by the id probe in lower case, while fired() looks the object up
  // by its name Probe. A scene using this needs an object with both.
  static std::string fire() {
    return R"([{"target": "probe", "component": "EventProbe", "operation": "Fire"}])";
  }
};

TEST_F(TimerTest, TheEnergyWaitCountsDownFromTheRefillAndFiresOnce) {
  // A stamp that cannot be parsed is in place when the timer starts. It must neither start the
  // countdown nor stop the refill from writing a valid stamp over it.
  prefs().writeString(prefkey::LastEnergyBar, "garbage");
  t.load(R"({"objects": [{"name": "Energy", "components": [{"type": "EnergyTimer", "fields": {
      "msToWait": 300000, "energyTimer": {"ref": "Countdown"}, "Panel": {"ref": "Panel"}, "TimerEvent": )" +
         fire() + R"(}}]}, {"id": "probe", "name": "Probe", "components": [{"type": "EventProbe"}]},
      )" + label("Countdown", true) + "," + hidden("Panel") + "]}");
  t.step(3);
  EXPECT_EQ(label("Countdown"), "") << "counts only after the refill button";
  EnergyTimer& energy = t.component<EnergyTimer>("Energy");
  energy.RefillBtn();
  EXPECT_TRUE(energy.Panel->activeSelf());
  EXPECT_EQ(prefs().readString(prefkey::LastEnergyBar), TickStamp::toText(t.world.clock().now()));
  advanceClock(65);
  t.step();
  EXPECT_EQ(label("Countdown"), "0h 03m 55s ");
  // 65 + 235 reaches exactly 300 s, so the wait ends at zero left and not one second later. The
  // three frames show that the event is not repeated.
  advanceClock(235);
  t.step(3);
  EXPECT_EQ(fired(), 1);
  EXPECT_FALSE(energy.energyRefill);
  EXPECT_EQ(label("Countdown"), "0h 00m 00s ");
  energy.CloseBtn();
  EXPECT_FALSE(energy.Panel->activeSelf());
}

TEST_F(TimerTest, AFrameCountdownShowsItsSecondsAndFiresOnEveryFrameOnceRunOut) {
  t.load(R"({"objects": [{"name": "Count", "components": [{"type": "CountDownTimer", "fields": {
      "timecount": 3, "timerLabel": {"ref": "Seconds"}, "TimerEvent": )" +
         fire() + R"(}}]}, {"id": "probe", "name": "Probe", "components": [{"type": "EventProbe"}]},
      )" + label("Seconds", true) + "]}");
  std::vector<std::string> shown;
  // At 0.02 s a frame, 150 frames make up the 3 s. Keeping a text only when it differs from the
  // last one leaves the order of the changes. The first frame already leaves 2.98 s, cut down to
  // 02, so 03 does not appear.
  for (int frame = 0; frame < 150; ++frame) {
    t.step();
    if (shown.empty() || shown.back() != label("Seconds")) shown.push_back(label("Seconds"));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"02", "01", "00"}));
  EXPECT_EQ(prefs().readInt(prefkey::DiamondsCheck), 1);
  EXPECT_EQ(prefs().readInt(prefkey::CountBattery), 0);
  const int firedBy150 = fired();
  // Under one second remains for roughly the last 50 of the 150 frames. The bound of 40 leaves
  // room for rounding in the summed frame times.
  EXPECT_GT(firedBy150, 40) << "from the frame under one second left";
  t.step(10);
  EXPECT_EQ(fired(), firedBy150 + 10) << "and on every later frame";
  EXPECT_EQ(t.component<CountDownTimer>("Count").starttime, 3.0f);
}

TEST_F(TimerTest, TheBatteryCountdownMarksItsOwnKey) {
  // Half a second is already under the one-second mark, so the first frame sets the key. No label
  // or event is bound, which the countdown has to accept.
  t.load(R"({"objects": [{"name": "Battery", "components": [{"type": "CountDownBattery", "fields": {"timecount": 0.5}}]}]})");
  t.step();
  EXPECT_EQ(prefs().readInt(prefkey::CountBattery), 1);
  EXPECT_EQ(prefs().readInt(prefkey::DiamondsCheck), 0);
}

TEST_F(TimerTest, TheHealthBarDrawsOnItsSlider) {
  t.load(R"({"objects": [{"name": "Bar", "components": [{"type": "HealthBar", "fields": {"slider": {"ref": "slider"}}}]},
      {"id": "slider", "name": "Slider", "components": [{"type": "Slider", "fields": {"maxValue": 1}}]}]})");
  // The maximum is static and must be set before the first step, where the current health is taken
  // from it.
  HealthBar::maxHealth = 80;
  t.step();
  HealthBar& bar = t.component<HealthBar>("Bar");
  Slider& slider = t.component<Slider>("Slider");
  EXPECT_EQ(HealthBar::currentHealth, 80);
  // The slider comes from the scene with a maximum of 1, so its range has to be raised to 80
  // before health values can be drawn to scale.
  bar.SetMaxHealth(80);
  EXPECT_EQ(slider.maxValue, 80.0f);
  EXPECT_EQ(slider.value(), 80.0f);
  bar.TakeDamaging(30);
  EXPECT_EQ(HealthBar::currentHealth, 50);
  EXPECT_EQ(slider.value(), 50.0f);
  EXPECT_TRUE(t.logs.contains("50 80 damage occuring"));
  bar.SetHealth(10);
  EXPECT_EQ(slider.value(), 10.0f);
  // Static values outlive this test's world, so the maximum is put back for whatever runs next in
  // the same process.
  HealthBar::maxHealth = 100;
}

class CoinBurstTest : public test::EconomyTest {
 public:
  // maxCoins sets the size of the pool. Flights last between 0.4 and 0.8 s, so a run longer than
  // 0.8 s sees all of them land.
  void open(int maxCoins) {
    t.load(R"({"templates": [{"name": "Coin", "object": {"name": "Coin"}}], "objects": [
      {"name": "CoinAnim", "position": [1, 0, 0], "components": [{"type": "CoinAnimation", "fields": {
        "coinTemplate": "Coin", "target": {"ref": "wallet"}, "maxCoins": )" +
           std::to_string(maxCoins) + R"(, "minAnimDuration": 0.4, "maxAnimDuration": 0.8,
        "easeType": "inOutSine", "spread": 0.5}}]},
      {"id": "wallet", "name": "Wallet", "position": [-3, 4, 0]}]})");
    t.step();
  }
  CoinAnimation& burst() { return t.component<CoinAnimation>("CoinAnim"); }
  int coinsAt(glm::vec3 p) {
    int n = 0;
    for (Transform* c : t.object("CoinAnim").transform().children()) {
      // A coin marked for destruction stays among the children until a later step, so it is left
      // out of the count here.
      n += !c->object().destroyRequested() && glm::distance(c->position(), p) < 1e-3f;
    }
    return n;
  }
};

TEST_F(CoinBurstTest, TenPooledCoinsFlyOfTheThirtyAskedAndEachArrivalCostsThePoolOne) {
  open(10);
  burst().add();
  EXPECT_EQ(burst().coinsQueue.size(), 0u) << "all ten are flying; the other twenty are skipped";
  EXPECT_EQ(t.object("CoinAnim").transform().childCount(), 10u);
  t.run(0.9f);
  EXPECT_EQ(burst().Coins(), 10);
  EXPECT_EQ(burst().coinsQueue.size(), 0u);
  // The landed coins were marked during the run, and this step clears them from the parent.
  t.step();
  EXPECT_EQ(t.object("CoinAnim").transform().childCount(), 0u);

  // Landed coins do not return to the queue, so this request for five finds nothing to fly and the
  // total stays at 10.
  burst().AddCoins({0, 0, 0}, 5);
  t.run(1.0f);
  EXPECT_EQ(burst().Coins(), 10) << "an empty pool flies nothing";
}

TEST_F(CoinBurstTest, CoinsLeaveWithinTheSpreadAndMeetAtTheWallet) {
  open(30);
  // The total starts at 3 and each of the thirty arrivals adds one, which gives 33.
  burst().setCoins(3);
  burst().add();
  t.step();
  for (Transform* c : t.object("CoinAnim").transform().children()) {
    EXPECT_LE(std::abs(c->position().x - 1.0f), 0.5f + 0.2f) << "start within the spread (plus one frame of flight)";
  }
  t.run(0.85f);
  EXPECT_EQ(burst().Coins(), 33);
  EXPECT_EQ(coinsAt({-3, 4, 0}), 0) << "arrived coins are used up";
}

}  // namespace
}  // namespace zq
