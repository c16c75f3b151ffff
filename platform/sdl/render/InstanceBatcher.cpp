/*
 * Collects instances under 64-bit sort keys, sorts them, and merges neighbours with the same mesh
 * and material into one batch. Building appends to the caller's list and each batch notes its
 * start there, so earlier contents keep their place. Items stay until cleared, so clear before
 * collecting a new set.
 */
#include "platform/sdl/render/InstanceBatcher.h"

#include <algorithm>
#include <bit>

namespace zq {

void InstanceBatcher::clear() {
  items_.clear();
  instances_.clear();
  batches_.clear();
}

void InstanceBatcher::add(std::uint64_t order, int mesh, int material, const InstanceData& instance) {
  items_.push_back({order, mesh, material, static_cast<std::uint32_t>(instances_.size())});
  instances_.push_back(instance);
}

void InstanceBatcher::build(std::vector<InstanceData>& frameInstances) {
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
  batches_.clear();
  for (const Item& item : items_) {
    const auto at = static_cast<std::uint32_t>(frameInstances.size());
    frameInstances.push_back(instances_[item.index]);
    if (!batches_.empty() && batches_.back().mesh == item.mesh && batches_.back().material == item.material) {
      ++batches_.back().count;
    } else {
      batches_.push_back({item.mesh, item.material, at, 1});
    }
  }
}

namespace {

// Float bits made to sort as unsigned numbers do as the floats.
std::uint32_t sortableBits(float f) {
  // Negative floats have all bits flipped so that larger magnitudes sort lower; the rest gain the
  // top bit to land above them: -1 gives 0x407FFFFF, 1 gives 0xBF800000.
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
  return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

std::uint32_t pairKey(int mesh, int material) {
  return (static_cast<std::uint32_t>(mesh) << 16) | (static_cast<std::uint32_t>(material) & 0xffffu);
}

}  // namespace

std::uint64_t InstanceBatcher::meshMaterialOrder(int mesh, int material, float depth) {
  return (static_cast<std::uint64_t>(pairKey(mesh, material)) << 32) | sortableBits(depth);
}

std::uint64_t InstanceBatcher::backToFrontOrder(float depth, int mesh, int material) {
  // Inverting the depth bits puts larger depths first.
  return (static_cast<std::uint64_t>(~sortableBits(depth)) << 32) | pairKey(mesh, material);
}

}  // namespace zq
