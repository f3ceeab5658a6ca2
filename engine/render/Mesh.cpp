/*
 * Holds a mesh's CPU data and what is derived from it. The bounds, bone boxes and bones per vertex
 * are worked out when first asked for and kept until MarkChanged drops them. Bind makes a vertex
 * array when the context or layout differs, and uploads only when the mesh is dirty. The vectors
 * are public, so an edit goes unnoticed until MarkChanged is called.
 */
#include "engine/render/Mesh.h"

#include <cstddef>

#include "engine/render/GpuContext.h"
#include "engine/render/RenderStats.h"
#include "engine/render/VertexArray.h"

namespace engine {
namespace {

// What a skinned mesh uploads: its vertices with their bones, as floats the shader reads.
struct SkinnedVertex {
  // Stays the first member, because Bind uses offsets within Vertex for both layouts.
  Vertex vertex;
  Vec4 bones;
  Vec4 weights;
};

}  // namespace

Mesh::~Mesh() = default;

void Mesh::MarkChanged() {
  dirty_ = true;
  bounds_.reset();
  boneBounds_.reset();
  bonesPerVertex_.reset();
}

SubMesh Mesh::GetSubMesh(std::size_t index) const {
  if (subMeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
  return subMeshes.at(index);
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
  // An empty list stands for one range over every index. That range has to be written down before
  // another joins it, or the triangles already here would belong to no sub-mesh.
  if (subMeshes.empty() && !indices.empty()) subMeshes.push_back({0, static_cast<std::uint32_t>(indices.size())});
  const auto base = static_cast<std::uint32_t>(vertices.size());
  const Mat3 normals = glm::transpose(glm::inverse(Mat3(transform)));
  for (Vertex vertex : other.vertices) {
    vertex.position = Vec3(transform * Vec4(vertex.position, 1.0f));
    vertex.normal = glm::normalize(normals * vertex.normal);
    vertices.push_back(vertex);
  }
  const auto first = static_cast<std::uint32_t>(indices.size());
  // Indices shift past the vertices already here: with 4 present, the other mesh's index 2 becomes
  // 6.
  for (std::uint32_t index : other.indices) indices.push_back(base + index);
  subMeshes.push_back({first, static_cast<std::uint32_t>(other.indices.size())});
  MarkChanged();
}

const Bounds& Mesh::bounds() const {
  if (!bounds_) {
    bounds_ = Bounds::Empty();
    for (const Vertex& vertex : vertices) bounds_->Encapsulate(vertex.position);
    if (bounds_->empty()) bounds_ = Bounds{};
  }
  return *bounds_;
}

const std::vector<Bounds>& Mesh::boneBounds() const {
  if (!boneBounds_) {
    boneBounds_.emplace(bindPoses.size(), Bounds::Empty());
    for (std::size_t v = 0; v < std::min(vertices.size(), boneWeights.size()); ++v)
      for (int i = 0; i < 4; ++i) {
        const std::size_t bone = boneWeights[v].bones[static_cast<std::size_t>(i)];
        // Unused slots name bone 0 with weight 0 by default; counting them would stretch that
        // bone's box over vertices it does not move. A bone that moves nothing keeps an empty box.
        if (boneWeights[v].weights[i] > 0.0f && bone < boneBounds_->size())
          (*boneBounds_)[bone].Encapsulate(vertices[v].position);
      }
  }
  return *boneBounds_;
}

int Mesh::bonesPerVertex() const {
  if (!bonesPerVertex_) {
    int most = 0;
    // Finds the highest slot in use, not how many are in use: weights 0.5, 0, 0.5, 0 give 3. Slots
    // below the highest so far cannot raise it, so the scan stops there.
    for (const BoneWeights& w : boneWeights)
      for (int i = 3; i >= most; --i)
        if (w.weights[i] != 0.0f) {
          most = i + 1;
          break;
        }
    bonesPerVertex_ = most;
  }
  return *bonesPerVertex_;
}

bool Mesh::uploaded() const {
  // Must match the test in Bind: weights that do not pair one to one with the vertices mean the
  // rigid layout.
  const bool skin = skinned() && boneWeights.size() == vertices.size();
  return gpu_ && gpu_->context() == GpuContext::current() && gpuSkinned_ == skin && !dirty_;
}

void Mesh::Bind() {
  const bool skin = skinned() && boneWeights.size() == vertices.size();
  if (!gpu_ || gpu_->context() != GpuContext::current() || gpuSkinned_ != skin) {
    gpu_.reset();  // made in a context that has gone, or for the other layout: make it anew
    const std::size_t stride = skin ? sizeof(SkinnedVertex) : sizeof(Vertex);
    std::initializer_list<VertexAttribute> rigid{
        {0, 3, offsetof(Vertex, position)},
        {1, 3, offsetof(Vertex, normal)},
        {2, 2, offsetof(Vertex, uv)},
        {3, 4, offsetof(Vertex, color)},
    };
    std::initializer_list<VertexAttribute> skinnedLayout{
        {0, 3, offsetof(Vertex, position)},     {1, 3, offsetof(Vertex, normal)},
        {2, 2, offsetof(Vertex, uv)},           {3, 4, offsetof(Vertex, color)},
        {4, 4, offsetof(SkinnedVertex, bones)}, {5, 4, offsetof(SkinnedVertex, weights)},
    };
    gpu_ = std::make_unique<VertexArray>(stride, skin ? skinnedLayout : rigid);
    gpuSkinned_ = skin;
    // The new vertex array holds no data yet, so the upload below must run even if the mesh has
    // not changed.
    dirty_ = true;
  }
  gpu_->Bind();
  if (!dirty_) return;
  dirty_ = false;
  const std::size_t indexBytes = indices.size() * sizeof(std::uint32_t);
  ++RenderStats::totals.meshes;
  RenderStats::totals.uploadBytes +=
      static_cast<std::int64_t>(indexBytes + vertices.size() * (skin ? sizeof(SkinnedVertex) : sizeof(Vertex)));
  if (!skin) {
    gpu_->Upload(vertices.data(), vertices.size() * sizeof(Vertex), indices.data(), indexBytes, false);
    return;
  }
  std::vector<SkinnedVertex> upload(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // In range because skin is true only when there is one weight entry per vertex.
    const BoneWeights& w = boneWeights[i];
    upload[i] = {vertices[i], Vec4(w.bones[0], w.bones[1], w.bones[2], w.bones[3]), w.weights};
  }
  gpu_->Upload(upload.data(), upload.size() * sizeof(SkinnedVertex), indices.data(), indexBytes, false);
}

}  // namespace engine
