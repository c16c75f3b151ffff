// Spawned effects end when nothing on them plays any more, or after their lifetime, and the
// next spawn of the same template wakes the ended copy again.
#include <gtest/gtest.h>

#include "engine/core/Playback.h"
#include "engine/core/SpawnedEffect.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

// Plays until told to stop; counts how often it was enabled.
struct FakeSound : Component, Playback {
  bool playing = true;
  int enables = 0;
  bool isPlaying() const override { return playing; }
  // Being enabled starts playback again, so a woken copy does not end at once on the false left
  // from its last run.
  void onEnable() override {
    ++enables;
    playing = true;
  }
};

constexpr const char* kScene = R"({
  "templates": [
    {"name": "Fx", "object": {"name": "Fx", "components": [{"type": "FakeSound"}, {"type": "SpawnedEffect"}]}},
    {"name": "Timed", "object": {"name": "Timed", "components": [
      {"type": "FakeSound"}, {"type": "SpawnedEffect", "fields": {"lifetime": 0.5}}]}}],
  "objects": [{"name": "Placed", "components": [{"type": "FakeSound"}, {"type": "SpawnedEffect"}]}]})";

class SpawnedEffects : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Types are registered before the fixture builds t, whose scene text already names FakeSound
    // and SpawnedEffect.
    registerCoreComponents();
    ComponentRegistry::global().add<FakeSound>("FakeSound");
  }
  SceneObject* spawn(const char* name, glm::vec3 at = glm::vec3(0.0f)) {
    return t.world.instantiate(name, at, glm::quat(1, 0, 0, 0));
  }
  test::TestWorld t{kScene};
};

TEST_F(SpawnedEffects, ACopyGoesWhenItsPlaybackEndsAndIsWokenForTheNextSpawn) {
  SceneObject* fx = spawn("Fx");
  ASSERT_NE(fx, nullptr);
  t.step(20);
  EXPECT_TRUE(fx->activeInHierarchy()) << "still playing";
  fx->getComponent<FakeSound>()->playing = false;
  EXPECT_EQ(t.world.find("Fx"), fx) << "it ends at the end of the frame, not at once";
  t.step();
  // Inactive objects are not found by name, so the recycled count is what shows the copy was
  // parked and not destroyed.
  EXPECT_EQ(t.world.find("Fx"), nullptr);
  EXPECT_EQ(t.world.recycledCount(), 1u);

  SceneObject* again = spawn("Fx", {3, 0, 0});
  EXPECT_EQ(again, fx) << "the ended copy, not a new one";
  EXPECT_TRUE(again->activeInHierarchy());
  EXPECT_EQ(again->transform().position(), glm::vec3(3, 0, 0));
  // One enable from the first spawn and one from the waking.
  EXPECT_EQ(again->getComponent<FakeSound>()->enables, 2);
  EXPECT_EQ(t.world.recycledCount(), 0u);
  // The recycled copy is in use again and none is parked, so this spawn has to build a new object.
  EXPECT_NE(spawn("Fx"), fx) << "a second copy while the first plays";
}

TEST_F(SpawnedEffects, ALifetimeEndsTheCopyWhateverStillPlays) {
  SceneObject* timed = spawn("Timed");
  t.step(20);  // 0.4 s
  EXPECT_NE(t.world.find("Timed"), nullptr);
  // 26 frames are 0.52 s, past the lifetime of 0.5 s, while the sound still reports that it plays.
  t.step(6);
  EXPECT_EQ(t.world.find("Timed"), nullptr);
  // Woken again, the lifetime counts from the new spawn.
  EXPECT_EQ(spawn("Timed"), timed);
  // Another 0.4 s. Had the 0.52 s of the first run still counted, the copy would have ended on its
  // first frame.
  t.step(20);
  EXPECT_NE(t.world.find("Timed"), nullptr);
}

TEST_F(SpawnedEffects, AnObjectThatIsNoCopyIsDestroyedAndSceneChangesDropParkedCopies) {
  // "Placed" stands in the scene itself and comes from no template, so no later spawn could wake
  // it.
  t.object("Placed").getComponent<FakeSound>()->playing = false;
  spawn("Fx")->getComponent<FakeSound>()->playing = false;
  t.step(2);
  EXPECT_EQ(t.world.find("Placed"), nullptr);
  EXPECT_EQ(t.world.recycledCount(), 1u) << "only the template's copy is kept";
  t.load(kScene, "Again");
  EXPECT_EQ(t.world.recycledCount(), 0u);
  // Parked copies went with the old scene, so this spawn must not hand one of them back.
  EXPECT_NE(spawn("Fx"), nullptr);
}

}  // namespace
}  // namespace zq
