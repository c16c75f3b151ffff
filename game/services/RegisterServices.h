#pragma once

namespace zq {
/// Registers the advert and online-service components for scene files.
void registerServicesComponents();
}  // namespace zq
