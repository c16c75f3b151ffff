// Sorts one pass's drawn copies and groups them into instanced draws: copies that share a
// mesh and a material and sit next to each other in the order become one draw call.
// Capacity grows in the first frames and is reused after, so a steady frame allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/render/InstanceData.h"

namespace zq {

class InstanceBatcher {
 public:
  void clear();
  /// `order` sorts the copies (lowest first); copies of one mesh and material with equal or
  /// neighbouring order keys share a draw.
  void add(std::uint64_t order, int mesh, int material, const InstanceData& instance);
  /// Sorts, appends the copies in draw order to `frameInstances` and makes the batches.
  void build(std::vector<InstanceData>& frameInstances);

  const std::vector<DrawBatch>& batches() const { return batches_; }
  std::size_t size() const { return items_.size(); }

  /// Order keys: by mesh, material, then nearest first (opaque and shadow passes: what is in
  /// front is drawn first, so the depth test spares shading what it hides) ...
  static std::uint64_t meshMaterialOrder(int mesh, int material, float depth);
  /// ... or farthest first (see-through pass), then by mesh and material.
  static std::uint64_t backToFrontOrder(float depth, int mesh, int material);

 private:
  struct Item {
    std::uint64_t order;
    int mesh;
    int material;
    std::uint32_t index;
  };
  std::vector<Item> items_;
  std::vector<InstanceData> instances_;
  std::vector<DrawBatch> batches_;
};

}  // namespace zq
