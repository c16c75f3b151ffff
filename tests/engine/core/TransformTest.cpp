/*
 * Checks the transform's angle and parenting arithmetic, then the conversions between calendar
 * dates, tick counts and their text form. The parenting test is one continuous chain in which a
 * parent and a child are joined, separated and joined again, so a changed step shifts the poses
 * expected later. The tick test follows a single date through text, calendar fields and a running
 * clock.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/time/LocalClock.h"

namespace zq {
namespace {

void expectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
  World w;
  Transform& t = w.createObject("T").transform();
  // Pairs of angles set and angles read back: -90 + 360 gives 270, 450 - 360 gives 90, and a full
  // 360 reads as 0.
  const glm::vec3 cases[][2] = {{{0, -90, 0}, {0, 270, 0}},   {{0, 450, 0}, {0, 90, 0}},
                                {{30, 0, 0}, {30, 0, 0}},     {{-30, 0, 0}, {330, 0, 0}},
                                {{10, 20, 30}, {10, 20, 30}}, {{0, 360, 0}, {0, 0, 0}}};
  for (const auto& c : cases) {
    t.setLocalEulerAngles(c[0]);
    expectNear(t.localEulerAngles(), c[1]);
  }
  // A positive turn about Y carries +Z toward +X.
  t.setLocalEulerAngles({0, 90, 0});
  expectNear(t.forward(), {1, 0, 0});
}

TEST(Transform, ParentingKeepsWorldPoseOrLocalPose) {
  World w;
  SceneObject& parent = w.createObject("P");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  SceneObject& child = w.createObject("C");
  child.transform().setPosition({10, 0, 1});

  child.setParent(&parent, true);
  expectNear(child.transform().position(), {10, 0, 1});
  // The world offset from the parent is (0, 0, 1). The parent's quarter turn maps its local -X
  // onto world +Z, hence (-1, 0, 0).
  expectNear(child.transform().localPosition(), {-1, 0, 0});

  child.setParent(nullptr, false);
  expectNear(child.transform().position(), {-1, 0, 0});

  child.transform().setLocalPosition({0, 0, 2});
  child.setParent(&parent, false);
  // Local +Z points along world +X under the turned parent, so 10 + 2 = 12.
  expectNear(child.transform().position(), {12, 0, 0});

  parent.transform().rotate({0, 0, 0}, Transform::Space::Self);
  // The target is straight above the child at (12, 0, 0), so the view direction is parallel to the
  // up axis.
  child.transform().lookAt({12, 5, 0});
  expectNear(child.transform().forward(), {0, 1, 0});
  parent.transform().rotate({0, 1, 0}, 90.0f, Transform::Space::World);
  expectNear(parent.transform().eulerAngles(), {0, 180, 0});
}

TEST(TickStamp, TextRoundTripAndUnparsableReadsZero) {
  const Ticks t = LocalDateTime::toTicks(2026, 12, 23, 7, 54, 0);
  EXPECT_EQ(TickStamp::parse(TickStamp::toText(t)), t);
  for (const char* bad : {"", "abc", "-5", "12x", " 12", "+3", "99999999999999999999999"}) {
    EXPECT_EQ(TickStamp::parse(bad), 0u) << bad;
  }
  const LocalDateTime d = LocalDateTime::fromTicks(t);
  EXPECT_EQ(d.year, 2026);
  EXPECT_EQ(d.month, 12);
  EXPECT_EQ(d.day, 23);
  EXPECT_EQ(d.hour, 7);
  EXPECT_EQ(d.dayOfYear, 357);
  EXPECT_EQ(d.dayOfWeek, 3);  // a Wednesday
  EXPECT_EQ(LocalDateTime::toTicks(1, 1, 1), 0u);
  // 25,000 ticks are 2.5 ms at 10,000 ticks per millisecond, and the fraction is dropped.
  EXPECT_EQ(TickStamp::elapsedMilliseconds(t + 25'000, t), 2);

  LocalClock clock;
  clock.set(t);
  clock.advance(kTicksPerDay);
  EXPECT_EQ(clock.nowDateTime().dayOfYear, 358);
}

}  // namespace
}  // namespace zq
