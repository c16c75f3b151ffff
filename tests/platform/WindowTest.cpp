/*
 * Opens a hidden 320 x 200 window, clears it to a known colour and reads one pixel back, so a
 * context that opens but does not draw fails too.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include "platform/sdl/window/SdlWindow.h"

namespace zq {
namespace {

TEST(Window, OpensAGl33ContextThatDraws) {
  SdlWindow window;
  WindowSettings settings;
  settings.hidden = true;
  settings.width = 320;
  settings.height = 200;
  ASSERT_TRUE(window.open(settings));
  EXPECT_EQ(window.drawableSize(), glm::ivec2(320, 200));
  EXPECT_GE(epoxy_gl_version(), 33);

  glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  unsigned char pixel[4] = {};
  glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  EXPECT_EQ(pixel[0], 255);
  // 0.5 * 255 is 127.5, which may be stored as 127 or 128.
  EXPECT_NEAR(pixel[1], 128, 1);
  EXPECT_EQ(pixel[2], 0);
}

}  // namespace
}  // namespace zq
