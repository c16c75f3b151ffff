/*
 * Answers which operating system the game should behave as. The build's own platform, chosen by
 * the preprocessor, is the starting value of a setting kept per world, so changing it in one world
 * leaves others alone.
 */
#include "engine/input/OperatingSystem.h"

#include <memory>

#include "engine/core/World.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace zq {
namespace {

struct OperatingSystemSetting {
  OperatingSystem os = builtOperatingSystem();
};

OperatingSystemSetting& settingOf(World& world) {
  // The setting is created on first use, by a read as well as by a write.
  if (auto* s = world.service<OperatingSystemSetting>()) return *s;
  return world.ownService(std::make_unique<OperatingSystemSetting>());
}

}  // namespace

OperatingSystem builtOperatingSystem() {
#if defined(__ANDROID__)
  // Android compilers define __linux__ too, so this test has to come before the Linux one.
  return OperatingSystem::Android;
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
  return OperatingSystem::IOS;
#else
  return OperatingSystem::MacOS;
#endif
#elif defined(_WIN32)
  return OperatingSystem::Windows;
#elif defined(__linux__)
  return OperatingSystem::Linux;
#else
  return OperatingSystem::Other;
#endif
}

OperatingSystem operatingSystem(World& world) { return settingOf(world).os; }

void setOperatingSystem(World& world, OperatingSystem os) { settingOf(world).os = os; }

std::string_view operatingSystemName(OperatingSystem os) {
  switch (os) {
    case OperatingSystem::Linux: return "Linux";
    case OperatingSystem::Windows: return "Windows";
    case OperatingSystem::MacOS: return "macOS";
    case OperatingSystem::Android: return "Android";
    case OperatingSystem::IOS: return "iOS";
    case OperatingSystem::Other: return "Other";
  }
  return "Other";
}

}  // namespace zq
