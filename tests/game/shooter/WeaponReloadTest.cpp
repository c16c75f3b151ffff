// Reloading: what a reload moves from the reserve into the magazine, and how long each kind
// takes.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/shooter/WeaponFixture.h"

namespace zq::test {
namespace {

// The first three are the counts before the refill, the last two those after it. Their sum stays
// the same in each case: bullets move and none are lost.
struct AmmoCase {
  int bullets, maxBullets, clips;
  int bulletsAfter, clipsAfter;
};

// With 25 of 30 and 20 in reserve, 5 are missing, which gives 30 and 15. With 0 of 30, 30 are
// missing but the reserve holds 20, so the magazine ends at 20 and the reserve at 0.
TEST(WeaponReloadSystem, ARefillTakesWhatIsMissingAndNoMoreThanTheReserveHolds) {
  for (const AmmoCase& c : {AmmoCase{25, 30, 20, 30, 15}, AmmoCase{0, 30, 20, 20, 0}, AmmoCase{10, 30, 0, 10, 0},
                            AmmoCase{30, 30, 20, 30, 20}, AmmoCase{2, 6, 4, 6, 0}}) {
    SCOPED_TRACE(testing::Message() << c.bullets << "/" << c.maxBullets << " with " << c.clips);
    // The component is used without a world or an object, as the refill works on its counts alone.
    Strikeframe::WeaponReloadSystem r;
    r.bulletCount = c.bullets;
    r.maxBulletCount = c.maxBullets;
    r.clipCount = c.clips;
    r.ReCalculateAmmo();
    EXPECT_EQ(r.bulletCount, c.bulletsAfter);
    EXPECT_EQ(r.clipCount, c.clipsAfter);
  }
}

TEST(WeaponReloadSystem, SettersCapAtCapacityAndOnlyANegativeReserveIsEmpty) {
  Strikeframe::WeaponReloadSystem r;
  // The capacities come first, because the setters cap against them: 45 becomes 30 and 200 becomes
  // 90.
  r.maxBulletCount = 30;
  r.maxClipCount = 90;
  r.BulletCount(45);
  r.ClipCount(200);
  EXPECT_EQ(r.BulletCount(), 30);
  EXPECT_EQ(r.ClipCount(), 90);
  // Zero means something different for the two counts: a reserve of 0 is not yet empty and still
  // lets a reload start, while a magazine of 0 is empty.
  r.ClipCount(0);
  EXPECT_FALSE(r.ClipsIsEmpty());
  r.ClipCount(-1);
  EXPECT_TRUE(r.ClipsIsEmpty());
  r.BulletCount(0);
  EXPECT_TRUE(r.BulletsIsEmpty());
}

struct DurationCase {
  const char* name;
  int reloadType;
  int bullets, maxBullets, clips;
  float seconds;
  int bulletsAfter, clipsAfter;
};

class ReloadDurationTest : public WeaponTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(ReloadDurationTest, AReloadRunsItsTimeThenFillsTheMagazine) {
  const DurationCase& c = GetParam();
  reloadFields["reloadType"] = c.reloadType;
  reloadFields["bulletCount"] = c.bullets;
  reloadFields["maxBulletCount"] = c.maxBullets;
  reloadFields["clipCount"] = c.clips;
  ASSERT_TRUE(loadArmed());
  press(Key::R);
  frame();
  // The clock is read after the frame that took in R, when the reload has just begun. The loop
  // below stops after 5 s, so a reload that fails to end gives a failed check and not a hang.
  const double started = t.world.time().time();
  release(Key::R);
  ASSERT_TRUE(reload().IsReloading());
  while (reload().IsReloading() && t.world.time().time() - started < 5.0) frame();
  // The end can be noticed up to one frame of 0.02 s late, hence a tolerance just above that.
  EXPECT_NEAR(t.world.time().time() - started, c.seconds, 0.021);
  EXPECT_EQ(reload().bulletCount, c.bulletsAfter);
  EXPECT_EQ(reload().clipCount, c.clipsAfter);
}

// The sequential case loads 4 bullets one after another: 0.5 + 4 * 0.4 = 2.1 s. With nothing in
// reserve the reload still takes its whole second and moves no bullets.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReloadDurationTest,
    ::testing::Values(DurationCase{"default_with_bullets_left", 0, 25, 30, 20, 1.0f, 30, 15},
                      DurationCase{"default_from_empty", 0, 0, 30, 20, 2.0f, 20, 0},
                      DurationCase{"sequential_2_of_6", 1, 2, 6, 20, 2.1f, 6, 16},
                      DurationCase{"empty_reserve_runs_its_full_time", 0, 10, 30, 0, 1.0f, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// -1 refuses the reload outright, unlike the reserve of 0 in the table above, even though 25
// bullets are missing.
TEST_F(WeaponTest, ANegativeReserveRefusesToReload) {
  reloadFields["clipCount"] = -1;
  reloadFields["bulletCount"] = 5;
  ASSERT_TRUE(loadArmed());
  tap(Key::R);
  EXPECT_FALSE(reload().IsReloading());
}

}  // namespace
}  // namespace zq::test
