#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <limits>

#include "engine/render/GpuContext.h"

namespace engine {

Mesh::~Mesh() {
  if (!vertexArray_ || context_ != GpuContext::current()) return;
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

SubMesh Mesh::GetSubMesh(std::size_t index) const {
  if (subMeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
  return subMeshes.at(index);
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
  if (subMeshes.empty() && !indices.empty()) subMeshes.push_back({0, static_cast<std::uint32_t>(indices.size())});
  const auto base = static_cast<std::uint32_t>(vertices.size());
  const Mat3 normals = glm::transpose(glm::inverse(Mat3(transform)));
  for (Vertex vertex : other.vertices) {
    vertex.position = Vec3(transform * Vec4(vertex.position, 1.0f));
    vertex.normal = glm::normalize(normals * vertex.normal);
    vertices.push_back(vertex);
  }
  const auto first = static_cast<std::uint32_t>(indices.size());
  for (std::uint32_t index : other.indices) indices.push_back(base + index);
  subMeshes.push_back({first, static_cast<std::uint32_t>(other.indices.size())});
  dirty_ = true;
}

std::pair<Vec3, Vec3> Mesh::Bounds() const {
  if (vertices.empty()) return {Vec3(0.0f), Vec3(0.0f)};
  Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  return {low, high};
}

Vec3 Mesh::BoundsCenter() const {
  const auto [low, high] = Bounds();
  return (low + high) * 0.5f;
}

Vec3 Mesh::BoundsExtents() const {
  const auto [low, high] = Bounds();
  return (high - low) * 0.5f;
}

void Mesh::Bind() {
  if (context_ != GpuContext::current()) {
    vertexArray_ = 0;
    dirty_ = true;
  }
  if (!vertexArray_) {
    context_ = GpuContext::current();
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  }
  glBindVertexArray(vertexArray_);
  if (dirty_) {
    dirty_ = false;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
  }
}

}  // namespace engine
