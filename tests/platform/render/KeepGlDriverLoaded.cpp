// Keeps SDL's video subsystem and the GL library loaded from the first test to the exit of the
// test program. Without it each window's end unloads the GL driver, and what the driver's
// shader compiler leaves behind is reported at exit against an unloaded library: the leak
// suppressions (tests/platform/lsan.supp), which name the driver's libraries, cannot match it.
#include <gtest/gtest.h>

#include <SDL.h>

namespace {

class KeepGlDriverLoaded : public ::testing::Environment {
 public:
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
    // Never released: the process's exit takes them down after the leak check has run.
  }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new KeepGlDriverLoaded);

}  // namespace
