#pragma once

namespace zq {
/// Registers the course elements (checkpoints, pickups, switches, platforms, traps, breakables,
/// hazards and ambient effects) for scene files.
void registerCourseComponents();
}  // namespace zq
