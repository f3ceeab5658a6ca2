#include "engine/render/Mesh.h"

#include <cstddef>
#include <limits>

#include "engine/render/GpuContext.h"
#include "engine/render/VertexArray.h"

namespace engine {

Mesh::~Mesh() = default;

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
  if (!gpu_ || gpu_->context() != GpuContext::current()) {
    gpu_.reset();  // made in a context that has gone: make it anew in this one
    gpu_ = std::make_unique<VertexArray>(sizeof(Vertex), std::initializer_list<VertexAttribute>{
                                                             {0, 3, offsetof(Vertex, position)},
                                                             {1, 3, offsetof(Vertex, normal)},
                                                             {2, 2, offsetof(Vertex, uv)},
                                                             {3, 4, offsetof(Vertex, color)},
                                                         });
    dirty_ = true;
  }
  gpu_->Bind();
  if (dirty_) {
    dirty_ = false;
    gpu_->Upload(vertices.data(), vertices.size() * sizeof(Vertex), indices.data(),
                 indices.size() * sizeof(std::uint32_t), false);
  }
}

}  // namespace engine
