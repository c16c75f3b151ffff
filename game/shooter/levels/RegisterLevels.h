// Registers the target-level components (targets, counter, win, witch, timer) for scene files.
#pragma once

namespace zq::Strikeframe {

void registerLevelComponents();

}  // namespace zq::Strikeframe
