// Tweens: the eases, delays, completion, kills, destroyed targets, the two clocks and widgets.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiComponents.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

struct EaseCase {
  Ease ease;
  float half;  // value at t = 1/2
};

TEST(Ease, EveryCurveRunsFromZeroToOneThroughItsHalfwayValue) {
  // In and Out forms mirror each other, so their halfway values add up to 1, as with InSine and
  // OutSine: 0.2929 + 0.7071. The Back and Elastic values lie outside 0 to 1 because those curves
  // overshoot, so an eased value must not be clamped.
  const EaseCase cases[] = {
      {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},  {Ease::OutSine, 0.7071068f},
      {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},    {Ease::OutQuart, 0.9375f},
      {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},   {Ease::OutQuint, 0.96875f},
      {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},    {Ease::OutExpo, 0.96875f},
      {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},  {Ease::OutCirc, 0.8660254f},
      {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},
      {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
      {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f}, {Ease::OutBounce, 0.765625f},
      {Ease::InOutBounce, 0.5f},
  };
  for (const EaseCase& c : cases) {
    const std::string name(easeName(c.ease));
    // The ends must be exact even where the plain formula is not: 2^(10t - 10) gives InExpo its
    // 0.03125 at one half, but about 0.001 at zero.
    EXPECT_FLOAT_EQ(applyEase(c.ease, 0.0f), 0.0f) << name;
    EXPECT_NEAR(applyEase(c.ease, 0.5f), c.half, 1e-5f) << name;
    EXPECT_FLOAT_EQ(applyEase(c.ease, 1.0f), 1.0f) << name;
    EXPECT_EQ(easeFromName(name), c.ease) << "names read back";
  }
  EXPECT_FLOAT_EQ(applyEase(Ease::InQuad, 2.0f), 1.0f) << "progress is clamped";
  EXPECT_EQ(easeFromName("OutExpo"), std::nullopt) << "names are case-sensitive";
}

// A starts at the origin and B at z = 5. The canvas has 100 canvas units to one world unit, so the
// icon at (40, 30) stands at (0.4, 0.3) in the world.
class TweenTest : public ::testing::Test {
 public:
  TweenTest() {
    registerUiComponents();
    t.load(R"({"objects": [{"name": "A"}, {"name": "B", "position": [0, 0, 5]},
      {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"worldScale": 100}}], "children": [
        {"name": "Icon", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0],
          "anchorMax": [0, 0], "anchoredPosition": [40, 30], "sizeDelta": [10, 10]}}]}]}]})");
  }
  SceneObject& a() { return t.object("A"); }
  SceneObject& b() { return t.object("B"); }
  Tweens& tweens() { return Tweens::of(t.world); }

  test::TestWorld t;
};

TEST_F(TweenTest, WaitsItsDelayThenEasesToTheTargetAndReportsOnce) {
  int done = 0;
  // Steps are 0.02 s: 25 of them use up the delay, 50 reach the middle of the move at x = 5, and
  // 75 reach its end.
  tweens().move(a(), {10, 0, 0}, 1.0f).delay(0.5f).onComplete([&done] { ++done; });
  t.step(25);
  EXPECT_NEAR(a().transform().position().x, 0.0f, 1e-4f) << "still waiting";
  t.step(25);
  EXPECT_NEAR(a().transform().position().x, 5.0f, 1e-4f) << "linear by default";
  t.step(25);
  // The comparison is exact, so the last update has to write the target itself rather than a sum
  // of small steps.
  EXPECT_EQ(a().transform().position(), glm::vec3(10, 0, 0)) << "ends exactly on the target";
  EXPECT_EQ(done, 1);
  t.step(10);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tweens().count(), 0u);

  // The start value is taken when the delay ends, not when the tween is made.
  tweens().scale(a(), {3, 3, 3}, 1.0f).delay(0.2f).ease(Ease::OutQuad);
  a().transform().setLocalScale({2, 2, 2});
  // Ten steps of delay and 25 of easing reach t = 0.5, where OutQuad is 0.75: 2 + (3 - 2) * 0.75 =
  // 2.75. Starting from the scale of 1 at creation would give 2.5 instead.
  t.step(10 + 25);
  EXPECT_NEAR(a().transform().localScale().x, 2.75f, 1e-4f);
}

TEST_F(TweenTest, KillStopsOneObjectsTweensWhereTheyStandAndKillAllTheRest) {
  int done = 0;
  tweens().move(a(), {10, 0, 0}, 1.0f).onComplete([&done] { ++done; });
  tweens().scale(a(), {2, 2, 2}, 1.0f);
  const TweenId other = tweens().moveLocal(b(), {10, 0, 5}, 1.0f).onComplete([&done] { ++done; }).id();
  t.step(25);
  // The count covers A's move and its scale; B's tween is untouched and goes on to finish.
  EXPECT_EQ(tweens().kill(a()), 2);
  const float stoppedAt = a().transform().position().x;
  t.step(50);
  EXPECT_EQ(a().transform().position().x, stoppedAt);
  EXPECT_FALSE(tweens().isRunning(TweenId{1}));
  EXPECT_FALSE(tweens().isRunning(other)) << "B's ran to its end";
  EXPECT_EQ(b().transform().localPosition(), glm::vec3(10, 0, 5));
  EXPECT_EQ(done, 1) << "only B's completion";

  tweens().move(a(), {0, 0, 0}, 1.0f).onComplete([&done] { ++done; });
  tweens().move(b(), {0, 0, 0}, 1.0f);
  // Killing does not run completions, so done keeps the 1 that B's earlier tween gave it.
  EXPECT_EQ(tweens().killAll(), 2);
  t.step(60);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensSilently) {
  int done = 0;
  tweens().move(a(), {10, 0, 0}, 1.0f).onComplete([&done] { ++done; });
  // This tween is tied to a component rather than an object, so destroying the component's owner
  // has to end it too.
  tweens().value(t.component<Canvas>("Canvas"), 0, 1, 1.0f, [](float) {}).onComplete([&done] { ++done; });
  t.step(10);
  t.world.destroy(a());
  t.world.destroy(t.object("Canvas"));
  t.step(60);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tweens().count(), 0u);
  // Silently also means that nothing is logged about the lost targets.
  EXPECT_EQ(t.logs.count(LogLevel::Warning) + t.logs.count(LogLevel::Error), 0u) << t.logs.text();
}

TEST_F(TweenTest, GameTimeStandsStillAtTimeScaleZeroAndRealTimeRunsOn) {
  float value = 0.0f;
  tweens().move(a(), {10, 0, 0}, 1.0f);
  // The setter receives the eased number on each update, so value shows the progress of the real
  // clock while A's position shows that of game time.
  tweens().value(b(), 0, 4, 1.0f, [&value](float v) { value = v; }).clock(TweenClock::Real);
  t.world.time().setTimeScale(0.0f);
  t.step(25);
  EXPECT_EQ(a().transform().position().x, 0.0f);
  EXPECT_NEAR(value, 2.0f, 1e-4f);
  t.world.time().setTimeScale(1.0f);
  // Real time has now run for 1 s and game time for only 0.5 s, so B's tween is finished while A's
  // is halfway.
  t.step(25);
  EXPECT_NEAR(a().transform().position().x, 5.0f, 1e-4f);
  EXPECT_EQ(value, 4.0f);
}

TEST_F(TweenTest, WidgetsMoveInWorldUnitsThroughTheirCanvasScale) {
  SceneObject& icon = t.object("Canvas/Icon");
  RectTransform& rect = *icon.getComponent<RectTransform>();
  // Compares each component within 0.001, since the conversion between canvas and world units goes
  // through floating-point scaling.
  const auto near = [](glm::vec2 got, glm::vec2 want) { return glm::all(glm::lessThan(glm::abs(got - want), glm::vec2(1e-3f))); };
  EXPECT_TRUE(near(glm::vec2(Placement::position(icon)), {0.4f, 0.3f}));
  // The world target (2, 1) times the canvas scale of 100 is (200, 100) on the canvas.
  tweens().move(icon, {2, 1, 7}, 0.5f);
  t.step(25);
  EXPECT_TRUE(near(rect.canvasPosition(), {200, 100})) << "z means nothing on a canvas";
  // moveCanvas takes canvas units directly, with no scaling. The ease shapes only the way there;
  // 25 steps cover the full 0.5 s, so the end is the target.
  tweens().moveCanvas(icon, {50, 60}, 0.5f).ease(Ease::InOutSine);
  t.step(25);
  EXPECT_TRUE(near(rect.anchoredPosition, {50, 60}));
}

TEST_F(TweenTest, ACompletionMayStartTheNextTween) {
  int legs = 0;
  // The callback adds a tween while the finished one is being handled, so the tween system must
  // cope with its list growing during its own update.
  tweens().move(a(), {1, 0, 0}, 0.2f).onComplete([&] {
    ++legs;
    tweens().move(a(), {1, 1, 0}, 0.2f).onComplete([&] { ++legs; });
  });
  // Two legs of 0.2 s need 20 steps; 30 leave room for the frames on which one leg hands over to
  // the next.
  t.step(30);
  EXPECT_EQ(legs, 2);
  EXPECT_EQ(a().transform().position(), glm::vec3(1, 1, 0));
}

// A button's click comes from the input system's pass: the first tween of a world may be started
// there, which installs the tween system while the world walks its systems.
TEST(Tweens, TheFirstTweenMayStartInsideAnotherSystemsPass) {
  struct Clicker : WorldSystem {
    World* world = nullptr;
    SceneObject* target = nullptr;
    void processInput() override {
      // Starts a tween whenever none is left, so later ones begin after the first ends. They lead
      // to the point where A already stands and leave the final position unchanged.
      if (target && !Tweens::of(*world).count()) Tweens::of(*world).move(*target, {1, 0, 0}, 0.1f);
    }
  };
  // The systems are declared before the test world and so destroyed after it, which keeps the
  // pointers given to addSystem valid for the world's whole life.
  Clicker clicker;
  std::array<WorldSystem, 15> fillers;  // sixteen systems fill the list, so one more moves it
  test::TestWorld t(R"({"objects": [{"name": "A"}]})");
  clicker.world = &t.world;
  t.world.addSystem(&clicker);
  for (WorldSystem& f : fillers) t.world.addSystem(&f);
  // Until this is set, Clicker does nothing, so the first tween cannot start before the system
  // list has been filled.
  clicker.target = &t.object("A");
  t.step(10);
  EXPECT_EQ(t.object("A").transform().position(), glm::vec3(1, 0, 0));
}

}  // namespace
}  // namespace zq
