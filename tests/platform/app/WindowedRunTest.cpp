#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/HeadlessRun.h"
#include "app/window/WindowedRun.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "platform/sdl/window/AppLifecycle.h"

namespace zq {
namespace {

namespace fs = std::filesystem;

fs::path scratchFolder(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("zq-platform-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A phone gives no time after going to the background: the store must be on disk before the
// next frame runs.
TEST(AppLifecycle, FocusLossFlushesTheStoreBeforeTheNextFrame) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  const fs::path dir = scratchFolder("focus");
  PreferenceStore store(dir.string());
  World world;
  world.setPrefs(&store);
  AppLifecycle lifecycle(world);

  store.writeInt("Diamond", 4711);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);  // the watch runs here, not at the next poll

  EXPECT_TRUE(lifecycle.inBackground());
  EXPECT_EQ(lifecycle.backgroundFlushes(), 1);
  EXPECT_NE(readAll(dir / "prefs.txt").find("4711"), std::string::npos);

  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&e);
  EXPECT_FALSE(lifecycle.inBackground());
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
  fs::remove_all(dir);
}

// The settings screen applies the stored resolution entry at once: the window, and so the
// screenshot, take the entry's size (entry 3 is 854 x 480).
TEST(WindowedRun, TheStoredResolutionEntrySetsTheScreenshotSize) {
  const fs::path dir = scratchFolder("resolution");
  {
    PreferenceStore store(dir.string());
    store.writeInt("Resolution", 3);
    store.flush();
  }
  HeadlessOptions o;
  o.contentDir = ZQ_CONTENT_DIR;
  o.scene = "Settings";
  o.frames = 10;
  o.saveDir = dir.string();
  o.screenshot = (dir / "settings.png").string();
  const auto summary = runWindowed(o);
  ASSERT_FALSE(summary.contains("error")) << summary.dump();
  std::ifstream png(o.screenshot, std::ios::binary);
  ASSERT_TRUE(png) << o.screenshot;
  unsigned char header[24] = {};
  png.read(reinterpret_cast<char*>(header), sizeof header);  // PNG: width and height at 16, big-endian
  const auto at = [&](int i) { return header[i] << 24 | header[i + 1] << 16 | header[i + 2] << 8 | header[i + 3]; };
  EXPECT_EQ(at(16), 854);
  EXPECT_EQ(at(20), 480);
  fs::remove_all(dir);
}

// What a windowed run records plays back headless to the same end.
TEST(WindowedRun, ARecordedRunReplaysHeadlessToTheSameSummary) {
  const fs::path dir = scratchFolder("record");
  HeadlessOptions windowed;
  windowed.contentDir = ZQ_CONTENT_DIR;
  windowed.scene = "TestCourse";
  windowed.inputFile = std::string(ZQ_CONTENT_DIR) + "/inputs/TestCourse-win.json";
  windowed.frames = 2400;
  windowed.memoryOnlySave = true;
  windowed.record = (dir / "run.json").string();
  const auto played = runWindowed(windowed);
  ASSERT_FALSE(played.contains("error")) << played.dump();
  EXPECT_EQ(played["won"], true) << played.dump();

  HeadlessOptions replay;
  replay.contentDir = ZQ_CONTENT_DIR;
  replay.scene = "TestCourse";
  replay.inputFile = windowed.record;
  replay.memoryOnlySave = true;
  const auto replayed = runHeadless(replay);
  EXPECT_EQ(played.dump(), replayed.dump());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zq
