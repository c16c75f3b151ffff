// The skin panel opener: the container's height eases toward open or closed.
#include <gtest/gtest.h>

#include "game/GameSetup.h"
#include "game/economy/SkinChange.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

TEST(SkinChange, ContainerHeightEasesTowardTheOpenState) {
  test::TestWorld t;
  GameSetup setup(t.world);
  SkinChange::isOpen = true;
  t.load(R"({"objects": [{"name": "Panel", "components": [{"type": "SkinChange"}],
    "children": [{"name": "Container", "scale": [2, 0, 3]}]}]})");
  t.step();
  EXPECT_FALSE(SkinChange::isOpen) << "closed at start";
  Transform& container = t.object("Panel/Container").transform();

  t.component<SkinChange>("Panel").OnClickBtn();
  t.step();
  EXPECT_NEAR(container.localScale().y, 0.24f, 1e-5f);  // 12 x 0.02 of the gap
  EXPECT_EQ(container.localScale().x, 2.0f);
  EXPECT_EQ(container.localScale().z, 3.0f);
  t.run(1.0f);
  EXPECT_NEAR(container.localScale().y, 1.0f, 1e-4f);

  t.component<SkinChange>("Panel").OnExitBtn();
  t.step(1, 0.2f);  // a long frame lands on the target instead of overshooting
  EXPECT_EQ(container.localScale().y, 0.0f);
}

TEST(SkinChange, WithoutAContainerItOnlyWarns) {
  test::TestWorld t;
  GameSetup setup(t.world);
  t.load(R"({"objects": [{"name": "Panel", "components": [{"type": "SkinChange"}]}]})");
  SkinChange::isOpen = true;
  t.step(3);
  EXPECT_TRUE(t.logs.contains("no child named Container"));
  EXPECT_EQ(t.logs.count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace zq
