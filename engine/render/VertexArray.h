#pragma once
// A GL vertex array with its vertex and index buffers and the layout of its vertices. Made and
// used only inside the render server, while its context is current.

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace engine {

struct VertexAttribute {
  std::uint32_t location;  // as the shaders bind them: 0 position, 1 normal, 2 uv, 3 colour, 4 bones, 5 weights
  int components;          // floats
  std::size_t offset;      // bytes into a vertex
};

class VertexArray {
 public:
  VertexArray(std::size_t stride, std::initializer_list<VertexAttribute> attributes);
  ~VertexArray();
  VertexArray(const VertexArray&) = delete;
  VertexArray& operator=(const VertexArray&) = delete;

  // The GL context it was made in (see GpuContext).
  std::uint32_t context() const { return context_; }
  void Bind() const;
  // Replaces the buffers' contents; `streaming` for data that changes every frame.
  void Upload(const void* vertices, std::size_t vertexBytes, const void* indices, std::size_t indexBytes,
              bool streaming);
  // Writes over the start of the vertex buffer, or of the index buffer, keeping its storage unless
  // it is too small (then it grows to twice what is asked): for data that changes every frame.
  void StreamVertices(const void* vertices, std::size_t bytes);
  void StreamIndices(const void* indices, std::size_t bytes);

 private:
  std::uint32_t vertexArray_ = 0;
  std::uint32_t vertexBuffer_ = 0;
  std::uint32_t indexBuffer_ = 0;
  std::uint32_t context_ = 0;
  std::size_t vertexCapacity_ = 0;  // bytes the buffers' storage holds
  std::size_t indexCapacity_ = 0;
};

}  // namespace engine
