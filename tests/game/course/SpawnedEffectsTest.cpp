// Effects the course spawns (the water splash, a gem's pickup sound) end by themselves, and a
// later spawn of the same template reuses the ended copy.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "tests/support/CoursePlay.h"

namespace zq {
namespace {

TEST(SpawnedEffects, FiftyFallsIntoWaterLeaveTheObjectCountFlat) {
  test::CoursePlay course;
  const std::size_t objects = course.objectCount();
  for (int fall = 0; fall < 50; ++fall) course.fallIntoTheLake();
  EXPECT_EQ(course.ball().respawnCount(), 50);
  EXPECT_LE(course.objectCount(), objects + 1) << "one splash, parked between falls";
  EXPECT_EQ(course.world.find("Splash"), nullptr) << "the last splash has finished";
}

TEST(SpawnedEffects, TheSplashPlaysOutThenGoesAndTheNextFallReusesIt) {
  test::CoursePlay course;
  course.ball().health = 4;
  course.visit(test::CoursePlay::kOverLake, 60);  // in the water, its 1.5 s splash playing
  SceneObject* splash = course.world.find("Splash");
  ASSERT_NE(splash, nullptr);
  course.frames(80);
  EXPECT_EQ(course.world.find("Splash"), nullptr) << "gone once its effect finished";
  EXPECT_EQ(course.world.recycledCount(), 1u);

  course.frames(test::CoursePlay::kFallFrames);  // respawned
  course.ball().health = 4;
  course.visit(test::CoursePlay::kOverLake, 60);
  EXPECT_EQ(course.world.find("Splash"), splash) << "the same copy, woken again";
  EXPECT_EQ(course.world.recycledCount(), 0u);
}

TEST(SpawnedEffects, AGemsPickupSoundGoesWhenItsSoundHasPlayed) {
  test::CoursePlay course;
  const std::size_t objects = course.objectCount();
  course.visit(test::CoursePlay::kGem1, 1);
  // Headless, a one-shot sound ends at once: the copy goes in the frame it was spawned.
  EXPECT_EQ(AudioMixer::of(course.world).playCount("gem.wav"), 1u);
  EXPECT_EQ(course.world.find("DiamondPickupSound"), nullptr);
  EXPECT_EQ(course.world.recycledCount(), 1u);
  course.visit(test::CoursePlay::kGem2, 3);
  EXPECT_EQ(AudioMixer::of(course.world).playCount("gem.wav"), 2u);
  EXPECT_EQ(course.objectCount(), objects - 2 + 1) << "both gems gone, one parked sound";
}

}  // namespace
}  // namespace zq
