// Plays the game in a window: the SDL platform (window, renderer, UI, sound, input, device)
// around the same play session the headless runner uses, so a scripted run means the same in
// both. Without a display or a GL driver it says so in one line and plays headless.
#pragma once

#include <nlohmann/json.hpp>

#include "app/HeadlessRun.h"

namespace zq {

/// Runs until the player closes the window, the frame limit or the script's end; the summary
/// line (as headless), or {"error": ...} when it could not start.
nlohmann::ordered_json runWindowed(const HeadlessOptions& options);

}  // namespace zq
