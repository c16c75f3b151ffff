/*
 * Copies a CPU mesh into GL buffers and draws many copies of it in one call. upload records the
 * per-vertex layout in the vertex array but only switches the per-copy attributes on;
 * bindInstances gives them their pointers, and drawInstanced relies on that vertex array still
 * being bound. The GL context must be current throughout, destruction included.
 */
#include "platform/sdl/render/GlMesh.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "platform/sdl/render/InstanceData.h"
#include "platform/sdl/render/Shaders.h"

namespace zq {

GlMesh::~GlMesh() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

void GlMesh::upload(const MeshData& data) {
  // The GL objects are made once; a later upload refills the same buffers.
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
               GL_STATIC_DRAW);
  // The vertex array remembers this binding, so it must be bound first; drawInstanced then finds
  // the indices without naming the buffer.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(kAttrPosition);
  glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(kAttrNormal);
  glVertexAttribPointer(kAttrNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(kAttrUv);
  glVertexAttribPointer(kAttrUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
  // Five locations in a row: this covers the colour only while kAttrColor equals kAttrModel + 4.
  for (unsigned i = 0; i < 5; ++i) {  // the model matrix columns and the colour: one per copy
    glEnableVertexAttribArray(kAttrModel + i);
    glVertexAttribDivisor(kAttrModel + i, 1);
  }
  glBindVertexArray(0);
  indexCount_ = static_cast<int>(data.indices.size());
  bounds_ = boundsOf(data);
}

void GlMesh::bindInstances(unsigned instanceBuffer, unsigned first) const {
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
  // Starting the pointers at this byte offset does the work of a base instance, which OpenGL 3.3
  // draw calls cannot take.
  const std::size_t base = std::size_t{first} * sizeof(InstanceData);
  for (unsigned column = 0; column < 4; ++column) {
    glVertexAttribPointer(kAttrModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(InstanceData, model) + column * sizeof(glm::vec4)));
  }
  glVertexAttribPointer(kAttrColor, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(base + offsetof(InstanceData, color)));
}

void GlMesh::drawInstanced(int count) const {
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace zq
