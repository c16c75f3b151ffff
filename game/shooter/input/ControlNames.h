// The named controls the shooter's components read. Every input configuration an input adapter
// can choose holds each of them (the content checker makes sure).
#pragma once

#include <array>
#include <string_view>

namespace zq::Strikeframe {

inline constexpr std::array<std::string_view, 19> kShooterControls = {
    "Horizontal", "Vertical",  "Mouse X",  "Mouse Y",    "Fire",        "Reload",       "Jump",
    "Run",        "Sight",     "Crouch",   "TiltLeft",   "TiltRight",   "Action_1",     "Action_2",
    "DropWeapon", "LeftTrigger", "RightTrigger", "DPADHorizontal", "DPADVertical"};

}  // namespace zq::Strikeframe
