/*
 * Wraps one vertex array object with its vertex and index buffers. The constructor records the
 * layout once; afterwards data arrives either through Upload, which replaces both stores, or
 * through the two Stream calls, which overwrite in place and share the capacities Upload sets.
 * Each of these leaves the vertex array bound.
 */
#include "engine/render/VertexArray.h"

#include <GLES3/gl3.h>

#include "engine/render/GpuContext.h"

namespace engine {
namespace {

// With capacity 500, a write of 600 bytes allocates 1200, so later writes up to 1200 reuse that
// storage.
void Stream(GLenum target, const void* data, std::size_t bytes, std::size_t& capacity) {
  if (bytes > capacity) {
    capacity = bytes * 2;
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
  }
  if (bytes > 0) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace

VertexArray::VertexArray(std::size_t stride, std::initializer_list<VertexAttribute> attributes)
    : context_(GpuContext::current()) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  // Bound before the rest because the vertex array records the index buffer binding and, at each
  // glVertexAttribPointer, the current vertex buffer.
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  for (const VertexAttribute& attribute : attributes) {
    glEnableVertexAttribArray(attribute.location);
    glVertexAttribPointer(attribute.location, attribute.components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(attribute.offset));
  }
  glBindVertexArray(0);
}

VertexArray::~VertexArray() {
  // A context that has gone took its objects with it.
  if (context_ != GpuContext::current()) return;
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void VertexArray::Bind() const { glBindVertexArray(vertexArray_); }

void VertexArray::Upload(const void* vertices, std::size_t vertexBytes, const void* indices, std::size_t indexBytes,
                         bool streaming) {
  const GLenum usage = streaming ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  glBindVertexArray(vertexArray_);
  // The GL_ARRAY_BUFFER binding is not part of the vertex array, so it must be set again; the
  // index buffer comes with it.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertices, usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), indices, usage);
  vertexCapacity_ = vertexBytes;
  indexCapacity_ = indexBytes;
}

void VertexArray::StreamVertices(const void* vertices, std::size_t bytes) {
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  Stream(GL_ARRAY_BUFFER, vertices, bytes, vertexCapacity_);
}

void VertexArray::StreamIndices(const void* indices, std::size_t bytes) {
  glBindVertexArray(vertexArray_);
  // No index buffer bind is needed: binding the vertex array has restored it.
  Stream(GL_ELEMENT_ARRAY_BUFFER, indices, bytes, indexCapacity_);
}

}  // namespace engine
