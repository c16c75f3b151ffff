// The area a respawn point puts the player back in.
#pragma once

namespace zq::Strikeframe {

enum class SpawnShape { Rectangle = 0, Circle = 1 };

}  // namespace zq::Strikeframe
