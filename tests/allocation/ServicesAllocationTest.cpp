// Heap allocations with the online services on, counted (never timed): a course frame with the
// banner up and nothing queued, and a built popup shown and hidden, allocate nothing.
#include <gtest/gtest.h>

#include "engine/ads/LocalAdNetwork.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/ui/popups/Popup.h"
#include "engine/ui/popups/PopupKit.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/CoursePlay.h"

namespace zq {
namespace {

TEST(SteadyPlay, ACourseFrameWithTheBannerUpAndAPopupShownAndHiddenAllocatesNothing) {
  test::CoursePlay course;
  course.frames(50);
  ASSERT_TRUE(LocalAdNetwork::install(course.world).bannerVisible());
  ASSERT_EQ(MainThreadQueue::of(course.world).pending(), 0u);
  Popup* popup = PopupKit::of(course.world)->get("Health");
  ASSERT_NE(popup, nullptr);
  const auto cycle = [&] {
    popup->show();
    course.frames(11);
    popup->hide();
    course.frames(11);
  };
  cycle();

  const test::AllocationScope allocations;
  course.frames(200);
  for (int i = 0; i < 5; ++i) cycle();
  EXPECT_EQ(allocations.count(), 0u);
  EXPECT_EQ(PopupHistory::of(course.world).shown.at("Health"), 6);
}

}  // namespace
}  // namespace zq
