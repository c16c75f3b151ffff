/*
 * Exercises the SDL device backend without real hardware or a browser. Rumble goes to a virtual
 * game pad whose callback records what SDL asks for. Links are tested through the check that
 * decides whether they may be opened, and one refused link through its log line. The last test
 * sends requests through the engine's Device and reads the results on the backend.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "platform/sdl/device/SdlDevice.h"

namespace zq {
namespace {

struct Rumbles {
  int calls = 0;
  Uint16 low = 0, high = 0;
};

// SDL calls this in place of a pad's motors; returning 0 reports success.
int recordRumble(void* userdata, Uint16 low, Uint16 high) {
  auto* r = static_cast<Rumbles*>(userdata);
  ++r->calls;
  r->low = low;
  r->high = high;
  return 0;
}

TEST(SdlDevice, VibrationRumblesAnOpenGamePad) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  SdlDevice device;
  device.vibrate();  // no pad, no haptic device: nothing happens

  Rumbles rumbles;
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = 6;
  desc.nbuttons = 15;
  desc.name = "test pad";
  // SDL keeps this pointer and hands it to recordRumble, so `rumbles` must outlive the attached
  // pad.
  desc.userdata = &rumbles;
  desc.Rumble = recordRumble;
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(index);  // the input source opens pads it sees
  ASSERT_NE(pad, nullptr) << SDL_GetError();

  device.vibrate();
  EXPECT_EQ(rumbles.calls, 1);
  EXPECT_GT(rumbles.low, 0);
  EXPECT_GT(rumbles.high, 0);

  SDL_JoystickClose(pad);  // (stops the rumble: one more call)
  SDL_JoystickDetachVirtual(index);
  // Taken after the close, so the call that stops the rumble is not mistaken for a new vibration.
  const int callsBefore = rumbles.calls;
  device.vibrate();
  EXPECT_EQ(rumbles.calls, callsBefore) << "a pad that is gone is left alone";
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

TEST(SdlDevice, OnlyWebAndStoreLinksAreOpened) {
  struct Case {
    const char* url;
    bool opened;
  };
  // The scheme is matched in any letter case, but it must be followed by something, and a space or
  // line break anywhere rejects the link.
  for (const Case c : {Case{"https://zarnquill.example/privacy", true}, Case{"http://example.com", true},
                       Case{"HTTPS://EXAMPLE.COM", true}, Case{"market://details?id=com.Obrin.Zarnquill", true},
                       Case{"file:///etc/passwd", false}, Case{"/usr/bin/xterm", false},
                       Case{"--help", false}, Case{"javascript:alert(1)", false},
                       Case{"https://example.com/a b", false}, Case{"https://x\n--y", false}, Case{"https:", false},
                       Case{"", false}}) {
    EXPECT_EQ(SdlDevice::isOpenableUrl(c.url), c.opened) << c.url;
  }
  LogCapture logs;
  SdlDevice().openUrl("file:///etc/passwd");
  EXPECT_TRUE(logs.contains("not opening 'file:///etc/passwd'")) << logs.text();
}

TEST(SdlDevice, TheGamesRequestsReachTheApp) {
  // Declared before the world, so the backend outlives the Device that points to it.
  SdlDevice platform(/*networkReachable=*/false);
  World world;
  Device& device = Device::of(world);
  device.setBackend(&platform);
  std::vector<std::string> shots;
  platform.setScreenshotWriter([&shots](const std::string& file) { shots.push_back(file); });

  EXPECT_FALSE(device.networkReachable()) << "offline play";
  platform.setNetworkReachable(true);
  EXPECT_TRUE(device.networkReachable());
  device.saveScreenshot("Screenshot.png");
  EXPECT_EQ(shots, std::vector<std::string>{"Screenshot.png"});
  EXPECT_FALSE(platform.quitRequested());
  device.quit();
  EXPECT_TRUE(platform.quitRequested());
}

}  // namespace
}  // namespace zq
