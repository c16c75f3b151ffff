/*
 * Supplies the scene text that render tests load and the tools that judge or keep a frame;
 * distinctColours and save work on the pixels renderFrames read back last.
 */
#include "RenderFixture.h"

#include <fmt/format.h>

#include <unordered_set>

#include "engine/render/RegisterRender.h"
#include "engine/scene/SceneManager.h"
#include "platform/sdl/render/Screenshot.h"

namespace zq::test {

void RenderFixture::loadScene(World& world, const std::string& objects, glm::vec3 camera, glm::vec3 cameraTurn,
                              glm::vec3 sunTurn) {
  registerRenderComponents();
  // fmt turns each doubled brace into a single one. `objects` is pasted in after a comma, so it
  // needs at least one object to keep the JSON valid.
  const std::string text = fmt::format(
      R"({{"objects": [
        {{"name": "Camera", "position": [{}, {}, {}], "rotation": [{}, {}, {}], "components": [{{"type": "Camera"}}]}},
        {{"name": "Sun", "rotation": [{}, {}, {}], "components": [{{"type": "Light"}}]}},
        {}]}})",
      camera.x, camera.y, camera.z, cameraTurn.x, cameraTurn.y, cameraTurn.z, sunTurn.x, sunTurn.y, sunTurn.z, objects);
  world.scenes().addSceneText("RenderTest", text);
  ASSERT_TRUE(world.scenes().loadNow("RenderTest")) << logs.text();
}

std::size_t RenderFixture::distinctColours() const {
  std::unordered_set<std::uint32_t> seen;
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
    // Keeps five bits per channel in one number: (255, 128, 0) becomes 31 << 10 | 16 << 5 | 0 =
    // 32256.
    seen.insert((pixels[i] >> 3) << 10 | (pixels[i + 1] >> 3) << 5 | (pixels[i + 2] >> 3));
  }
  return seen.size();
}

std::string RenderFixture::save(const std::string& name) const {
  const std::string path = std::string(ZQ_BUILD_DIR) + "/" + name + ".png";
  EXPECT_TRUE(writePng(path, pixels, size));
  return path;
}

}  // namespace zq::test
