#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/window/WindowedRun.h"

namespace zq {
namespace {

struct Picture {
  int width = 0;
  int height = 0;
  unsigned char* pixels = nullptr;  // RGB, top row first
  ~Picture() { stbi_image_free(pixels); }
  const unsigned char* at(int x, int y) const { return pixels + 3 * (y * width + x); }

  // Pixels in the box (top-left origin) whose colour is within `tolerance` of `rgb` (0..1).
  int countNear(int x0, int y0, int x1, int y1, const float rgb[3], float tolerance) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const unsigned char* p = at(x, y);
        bool near = true;
        for (int c = 0; c < 3; ++c) near = near && std::abs(p[c] / 255.0f - rgb[c]) <= tolerance;
        n += near ? 1 : 0;
      }
    }
    return n;
  }
};

// Plays `scene` in a window with its winning script for `frames` frames and reads the last
// frame back; the picture stays in the build folder as an artefact.
void shoot(const std::string& scene, int frames, Picture& shot) {
  const std::filesystem::path folder = std::filesystem::path(ZQ_BUILD_DIR) / "artefacts";
  std::filesystem::create_directories(folder);
  const std::string file = (folder / (scene + ".png")).string();
  std::filesystem::remove(file);

  HeadlessOptions o;
  o.contentDir = ZQ_CONTENT_DIR;
  o.scene = scene;
  o.inputFile = std::string(ZQ_CONTENT_DIR) + "/inputs/" + scene + "-win.json";
  o.frames = frames;
  o.memoryOnlySave = true;
  o.screenshot = file;
  const auto summary = runWindowed(o);
  ASSERT_FALSE(summary.contains("error")) << summary.dump();
  EXPECT_EQ(summary["errors"], 0) << summary.dump();

  int channels = 0;
  shot.pixels = stbi_load(file.c_str(), &shot.width, &shot.height, &channels, 3);
  ASSERT_NE(shot.pixels, nullptr) << file;
  ASSERT_EQ(shot.width, 1280);
  ASSERT_EQ(shot.height, 720);
}

std::size_t distinctColours(const Picture& shot) {
  std::set<int> colours;
  for (int y = 0; y < shot.height; y += 2) {
    for (int x = 0; x < shot.width; x += 2) {
      const unsigned char* p = shot.at(x, y);
      colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    }
  }
  return colours.size();
}

// The windowed game under Xvfb and Mesa draws a real picture of the test course: a lit scene
// of many colours, the orange ball near the middle of the view, and the HUD's health icons at
// the top left where the layout puts them.
TEST(Screenshot, TheTestCourseIsARealPicture) {
  Picture shot;
  ASSERT_NO_FATAL_FAILURE(shoot("TestCourse", 300, shot));
  EXPECT_GT(distinctColours(shot), 64u) << "a flat or nearly empty frame";

  const float ballOrange[3] = {1.0f, 0.55f, 0.12f};  // "BallDefault" in content/materials.json
  EXPECT_GT(shot.countNear(440, 260, 840, 620, ballOrange, 0.2f), 500) << "no ball near the middle";

  const float heart[3] = {1.0f, 0.2f, 0.3f};  // the health icons' colour, top left
  EXPECT_GT(shot.countNear(20, 10, 260, 80, heart, 0.25f), 300) << "no health icons at the top left";
}

// The elements course mid-run: gates, switches and blades in motion on the way.
TEST(Screenshot, TheElementsCourseMidRun) {
  Picture shot;
  ASSERT_NO_FATAL_FAILURE(shoot("ElementsCourse", 1300, shot));
  EXPECT_GT(distinctColours(shot), 64u) << "a flat or nearly empty frame";
}

}  // namespace
}  // namespace zq
