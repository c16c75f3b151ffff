// The operating system the game runs on, as the engine reports it: the one the build targets
// unless a test (or a tool playing another device) sets it.
#pragma once

#include <string_view>

namespace zq {

class World;

enum class OperatingSystem { Linux, Windows, MacOS, Android, IOS, Other };

/// What this build runs on.
OperatingSystem builtOperatingSystem();
/// The world's operating system: builtOperatingSystem() unless set.
OperatingSystem operatingSystem(World& world);
void setOperatingSystem(World& world, OperatingSystem os);

std::string_view operatingSystemName(OperatingSystem os);

}  // namespace zq
