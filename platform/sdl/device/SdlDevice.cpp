/*
 * Vibrates and opens links through SDL, and passes screenshot requests on to a callback. vibrate()
 * tries the game pads first and turns to the haptic devices when no pad rumbled. Those stay open
 * in haptics_ between vibrations, and the destructor closes them before it releases the SDL
 * subsystems.
 */
#include "platform/sdl/device/SdlDevice.h"

#include <SDL.h>


#include "engine/log/Log.h"

namespace zq {
namespace {

// One buzz of a phone: a short, firm pulse.
constexpr Uint32 kVibrationMs = 400;
constexpr float kVibrationStrength = 0.75f;
constexpr Uint16 kRumbleLow = 0xC000;
constexpr Uint16 kRumbleHigh = 0xC000;

}  // namespace

SdlDevice::SdlDevice(bool networkReachable) : reachable_(networkReachable) {
  // Pads are opened by the input source; the joystick subsystem is needed here to reach them.
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC) == 0) {
    hapticsReady_ = true;
  } else {
    Log::info("device: no vibration ({})", SDL_GetError());
  }
}

SdlDevice::~SdlDevice() {
  closeHaptics();
  // Released just when the constructor's start succeeded, since SDL counts starts and stops per
  // subsystem.
  if (hapticsReady_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC);
}

void SdlDevice::vibrate() {
  if (!hapticsReady_) return;
  if (!rumbleGamePads()) rumbleHaptics();
}

bool SdlDevice::rumbleGamePads() {
  bool rumbled = false;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    // Finds just the pads that are already open; for others SDL returns null and they are skipped.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
    if (pad && SDL_JoystickRumble(pad, kRumbleLow, kRumbleHigh, kVibrationMs) == 0) rumbled = true;
  }
  return rumbled;
}

void SdlDevice::rumbleHaptics() {
  // Devices come and go; reopen them all when the count changes.
  const int count = SDL_NumHaptics();
  // A negative count is an SDL error; the devices already open are left as they are.
  if (count < 0) return;
  if (static_cast<std::size_t>(count) != haptics_.size()) {
    closeHaptics();
    for (int i = 0; i < count; ++i) {
      SDL_Haptic* h = SDL_HapticOpen(i);
      // A device that cannot rumble keeps a null entry, so the list size still equals the device
      // count and the next vibration does not reopen them all.
      if (h && (SDL_HapticRumbleSupported(h) != SDL_TRUE || SDL_HapticRumbleInit(h) != 0)) {
        SDL_HapticClose(h);
        h = nullptr;
      }
      haptics_.push_back(h);
    }
  }
  for (SDL_Haptic* h : haptics_) {
    if (h) SDL_HapticRumblePlay(h, kVibrationStrength, kVibrationMs);
  }
}

void SdlDevice::closeHaptics() {
  for (SDL_Haptic* h : haptics_) {
    if (h) SDL_HapticClose(h);
  }
  haptics_.clear();
}

void SdlDevice::saveScreenshot(const std::string& file) {
  if (screenshotWriter_) {
    screenshotWriter_(file);
  } else {
    Log::warning("device: screenshot '{}' not written: nothing draws the picture", file);
  }
}

bool SdlDevice::isOpenableUrl(std::string_view url) { return Device::isOpenableUrl(url); }

void SdlDevice::openUrl(const std::string& url) {
  if (!isOpenableUrl(url)) {
    Log::warning("device: not opening '{}': only http, https and market links are opened", url);
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) Log::warning("device: could not open '{}' ({})", url, SDL_GetError());
}

}  // namespace zq
