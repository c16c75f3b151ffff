/*
 * Loads the game's content and its TestCourse scene, renders it and checks the picture: enough
 * different colours, the ball's hue where the camera projects it, and the size written in the
 * saved PNG.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RenderFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"

namespace zq::test {
namespace {

class TestCourseRender : public RenderFixture {};

TEST_F(TestCourseRender, ShowsTheCourseWithTheBallInItsMaterialColour) {
  open();
  World world;
  GameSetup game(world);
  ASSERT_TRUE(game.loadContent(ZQ_CONTENT_DIR));
  ASSERT_TRUE(world.scenes().loadNow("TestCourse"));
  // Thirty frames of 0.02 s give 0.6 s of world time before the pixels are read.
  renderFrames(world, 30);
  const std::string path = save("render-testcourse");

  EXPECT_GT(distinctColours(), 100u) << path;
  SceneObject* ball = world.find("Ball");
  ASSERT_NE(ball, nullptr);
  const glm::ivec2 at = project(world, ball->transform().position());
  // pixel() does no bounds check, so a ball outside the picture has to end the test here.
  ASSERT_TRUE(at.x > 2 && at.y > 2 && at.x < size.x - 3 && at.y < size.y - 3) << at.x << "," << at.y;
  // BallDefault is orange: lit or shaded, red leads green, and green leads blue.
  const Rgb p = pixel(at.x, at.y);
  EXPECT_GT(p.r, p.g + 30) << p.r << " " << p.g << " " << p.b << " in " << path;
  EXPECT_GT(p.g, p.b + 30) << p.r << " " << p.g << " " << p.b << " in " << path;
  EXPECT_FALSE(logs.contains("renderer:")) << logs.text();

  // The saved picture is a PNG of the frame's size.
  std::ifstream png(path, std::ios::binary);
  unsigned char header[24] = {};
  png.read(reinterpret_cast<char*>(header), sizeof header);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(header + 1), 3), "PNG");
  // PNG stores the width high byte first in bytes 16 to 19; the low two suffice: 1 << 8 | 224 =
  // 480.
  EXPECT_EQ(header[18] << 8 | header[19], size.x);
  EXPECT_EQ(header[22] << 8 | header[23], size.y);
}

}  // namespace
}  // namespace zq::test
