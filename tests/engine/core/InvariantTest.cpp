// The engine's invariant checks (ZQ_ASSERT) stop a debug or sanitizer build at the fault; a
// release build goes on, and says so where the fault has a visible cost.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Assert.h"
#include "engine/log/Log.h"

namespace zq {
namespace {

// Each one destroyed makes another that destroys itself: the flush never settles.
struct Regrower : Component {
  void onDestroy() override {
    SceneObject& next = world().createObject("Regrown");
    next.addComponent<Regrower>();
    world().destroy(next);
  }
};

TEST(InvariantsDeathTest, DereferencingAnEmptyRefStopsADebugBuild) {
  if (!kAssertsEnabled) GTEST_SKIP() << "assertions are off in this build";
  World w;
  Ref<SceneObject> gone = &w.createObject("Gone");
  w.destroyImmediate(*gone.get());
  EXPECT_DEATH(static_cast<void>(gone->name()), "Ref's target is destroyed");
}

TEST(InvariantsDeathTest, DestructionThatNeverSettlesIsCaught) {
  auto run = [] {
    World w;
    SceneObject& first = w.createObject("First");
    first.addComponent<Regrower>();
    w.destroy(first);
    w.frame(0.02f);
  };
  if (kAssertsEnabled) {
    EXPECT_DEATH(run(), "kept asking for more destruction");
  } else {
    LogCapture logs;
    run();
    EXPECT_TRUE(logs.contains("destruction still pending after 16 rounds")) << logs.text();
  }
}

}  // namespace
}  // namespace zq
