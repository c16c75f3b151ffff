/*
 * Compiles the renderer's shader list in a hidden ES window and skips where no such context can be
 * made.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/sdl/render/GlProgram.h"
#include "platform/sdl/render/Shaders.h"

namespace zq {
namespace {

// The renderer's shaders build unchanged (but for their version line) on OpenGL ES 3.0, the
// phones' API.
TEST(GlslEs, EveryShaderBuildsInAnEs30Context) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("es", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (context) {
    SDL_GL_MakeCurrent(window, context);
    for (const ShaderSource* source : allShaders()) {
      GlProgram program;
      std::string error;
      EXPECT_TRUE(program.build(*source, glslVersionLine(true), error)) << source->name << ": " << error;
    }
    SDL_GL_DeleteContext(context);
  }
  // Read before the clean-up, whose SDL calls may replace the message.
  const std::string why = SDL_GetError();
  if (window) SDL_DestroyWindow(window);
  // The attributes are global to SDL; left set, the next test's window would ask for ES too.
  SDL_GL_ResetAttributes();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // Skipping returns at once, so it comes after the clean-up.
  if (!context) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << why;
}

}  // namespace
}  // namespace zq
