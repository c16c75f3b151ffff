/*
 * Draws two objects whose mesh, material, texture or model cannot be had, then checks the pixels
 * and the log. Each case writes its own content folder, opens the renderer on it and only then
 * loads the scene, since the looks are searched for in that folder.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "RenderFixture.h"
#include "tests/engine/prefs/TempFolder.h"

namespace zq::test {
namespace {

// The mesh and material go to both objects; what also names the test case, so it must be unique
// and without spaces.
struct MissingCase {
  const char* what;
  const char* mesh;
  const char* material;
  const char* warning;  // what the one warning names
};

class MissingLooks : public RenderFixture, public ::testing::WithParamInterface<MissingCase> {
 protected:
  // A content folder with one good material, one whose texture is missing, and a broken model.
  void makeContent() {
    writeBytes(content.file("materials.json"), R"({"materials": {
        "Plain": {"color": [0.5, 0.5, 0.5, 1]},
        "Broken": {"color": [1, 1, 1, 1], "texture": "nothing.png"}}})");
    std::filesystem::create_directories(content.file("models"));
    // Valid JSON with a mesh that has no primitives, so the file is found but gives no model.
    writeBytes(content.file("models/broken.gltf"), R"({"asset": {"version": "2.0"}, "meshes": [{"primitives": []}]})");
  }
  TempFolder content;
};

// Two objects share the missing look: both show the magenta stand-in, and one warning names it.
TEST_P(MissingLooks, ShowMagentaAndWarnOnce) {
  const MissingCase& c = GetParam();
  makeContent();
  open(content.path());
  World world;
  const auto object = [&c](const char* name, float x) {
    return fmt::format(R"({{"name": "{}", "position": [{}, 0, 0],
        "components": [{{"type": "MeshRenderer", "fields": {{"mesh": "{}", "material": "{}"}}}}]}})",
                       name, x, c.mesh, c.material);
  };
  loadScene(world, object("Left", -0.8f) + "," + object("Right", 0.8f), {0, 0, -4}, {0, 0, 0}, {0, 0, 0});
  renderFrames(world, 3);

  for (float x : {-0.8f, 0.8f}) {
    // The near face of a unit cube at the origin lies at z -0.5, towards the camera at -4.
    const Rgb p = pixel(project(world, {x, 0, -0.5f}).x, project(world, {x, 0, -0.5f}).y);
    EXPECT_GT(p.r, 150) << c.what << " at x " << x << ": " << p.r << " " << p.g << " " << p.b;
    EXPECT_GT(p.b, 150) << c.what << " at x " << x;
    EXPECT_LT(p.g, 60) << c.what << " at x " << x;
  }
  // Two objects over three frames could give six warnings; one in all, matching the case's text,
  // means no other was logged.
  EXPECT_EQ(logs.count(LogLevel::Warning), 1u) << logs.text();
  EXPECT_EQ(logs.count(c.warning), 1u) << logs.text();
  EXPECT_TRUE(logs.contains("Left")) << "the warning names the object: " << logs.text();
}

// Each case breaks one thing only, so its single warning has one cause.
INSTANTIATE_TEST_SUITE_P(Cases, MissingLooks,
                         ::testing::Values(MissingCase{"material", "cube", "Nowhere", "no material 'Nowhere'"},
                                           MissingCase{"mesh", "teapot", "Plain", "models/teapot.gltf or .glb"},
                                           MissingCase{"texture", "cube", "Broken", "textures/nothing.png"},
                                           MissingCase{"model", "broken", "Plain", "models/broken.gltf did not load"}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zq::test
