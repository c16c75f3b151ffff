#pragma once

namespace zq {
/// Registers the course elements (checkpoints, finish, resets, pickups) for scene files.
void registerCourseComponents();
}  // namespace zq
