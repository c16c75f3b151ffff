/*
 * Checks that a fog component turns on the world's fog settings and that loading another scene
 * turns them off. The settings reference is taken before the load and read after it, so the
 * settings must outlive the scene.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SceneFog.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

TEST(SceneFog, IsOnWhileItsSceneLastsAndOffInTheNext) {
  test::TestWorld t(R"({"objects": []})", "Foggy");
  QualitySettings& quality = QualitySettings::of(t.world);
  SceneFog& fog = t.world.createObject("Fog").addComponent<SceneFog>();
  fog.density = 0.05f;
  fog.awake();
  t.step();
  EXPECT_TRUE(quality.fog);
  EXPECT_FLOAT_EQ(quality.fogDensity, 0.05f);

  t.load(R"({"objects": []})", "Clear");
  EXPECT_FALSE(quality.fog) << "the next scene starts clear";
}

}  // namespace
}  // namespace zq
