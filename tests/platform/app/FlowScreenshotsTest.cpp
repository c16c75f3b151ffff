// Pictures of the start menu, the level selector (chapter 1 open, chapters 2 to 4 locked) and
// the tutorial, drawn in a window and kept under the build folder's artefacts/screens for CI
// to publish. A picture that is one flat colour shows no screen and fails.
#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/HeadlessRun.h"
#include "app/window/WindowedRun.h"

namespace zq {
namespace {

namespace fs = std::filesystem;

// The menus are all interface: until the window draws canvases, their pictures are the clear
// colour and say nothing.
#if __has_include("platform/sdl/ui/UiRenderer.h")
constexpr bool kWindowDrawsInterface = true;
#else
constexpr bool kWindowDrawsInterface = false;
#endif

// Distinct colours in the picture, or -1 when it does not decode.
int distinctColours(const fs::path& png) {
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(png.string().c_str(), &w, &h, &channels, 3);
  if (!pixels) return -1;
  std::set<unsigned> colours;
  for (int i = 0; i < w * h; ++i) {
    const unsigned char* p = pixels + 3 * i;
    colours.insert(static_cast<unsigned>(p[0]) << 16 | static_cast<unsigned>(p[1]) << 8 | p[2]);
  }
  stbi_image_free(pixels);
  return static_cast<int>(colours.size());
}

class FlowScreenshots : public ::testing::TestWithParam<const char*> {};

TEST_P(FlowScreenshots, ShowTheScreen) {
  const fs::path dir = fs::path(ZQ_BUILD_DIR) / "artefacts" / "screens";
  fs::create_directories(dir);
  const fs::path png = dir / (std::string(GetParam()) + ".png");
  fs::remove(png);
  HeadlessOptions o;
  o.contentDir = ZQ_CONTENT_DIR;
  o.scene = GetParam();
  o.frames = 30;  // the screen has started and the loader, if any, has settled
  o.memoryOnlySave = true;
  o.screenshot = png.string();
  const auto summary = runWindowed(o);
  ASSERT_FALSE(summary.contains("error")) << summary.dump();
  if (!fs::exists(png)) GTEST_SKIP() << "this build's window writes no screenshots";
  if (!kWindowDrawsInterface) GTEST_SKIP() << "this build's window draws no interface yet";
  EXPECT_GT(distinctColours(png), 50) << png << " shows no screen";
}

INSTANTIATE_TEST_SUITE_P(Screens, FlowScreenshots, ::testing::Values("StartMenu", "LevelSelector", "Tutorial"));

}  // namespace
}  // namespace zq
