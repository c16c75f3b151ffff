// The screen's primary pointer: the first touch, or the mouse on a device without touches.
#pragma once

namespace zq {

class World;

/// The primary pointer went down this frame.
bool primaryPointerPressed(World& world);

}  // namespace zq
