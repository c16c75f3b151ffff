// How a weapon reloads: the whole magazine at once, or one bullet after another (a shotgun),
// which takes longer the emptier the magazine is.
#pragma once

namespace zq::Strikeframe {

enum class ReloadType { Default = 0, Sequential = 1 };

}  // namespace zq::Strikeframe
