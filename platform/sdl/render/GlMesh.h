// A mesh on the GPU: its vertex array, vertex and index buffers. Per-copy data (model matrix
// and colour) comes from the frame's instance buffer, pointed at before each draw.
#pragma once

#include "platform/sdl/render/MeshData.h"

namespace zq {

class GlMesh {
 public:
  GlMesh() = default;
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  void upload(const MeshData& data);
  /// Points the per-copy attributes at `instanceBuffer` from instance `first` on, and binds
  /// the vertex array for drawing.
  void bindInstances(unsigned instanceBuffer, unsigned first) const;
  /// Draws `count` copies (after bindInstances).
  void drawInstanced(int count) const;

  int triangleCount() const { return indexCount_ / 3; }
  const MeshBounds& bounds() const { return bounds_; }

 private:
  unsigned vao_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  int indexCount_ = 0;
  MeshBounds bounds_;
};

}  // namespace zq
