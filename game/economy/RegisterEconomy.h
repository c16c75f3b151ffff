#pragma once

namespace zq {
/// Registers the wallet, shop and skin components for scene files.
void registerEconomyComponents();
}  // namespace zq
