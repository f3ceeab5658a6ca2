#pragma once
// A triangle mesh: vertices, indices and sub-meshes (index ranges, one per material of the
// renderer that draws it). Kept on the CPU and uploaded when first drawn or after a change.
// Front faces wind so that cross(b - a, c - a) points along their normal.
//
// A skinned mesh also has, per vertex, up to four bones with weights, and per bone its bind
// pose: the matrix from mesh space into that bone's space as the mesh was modelled.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/VertexArray.h"

namespace engine {

struct Vertex {
  Vec3 position{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  Vec2 uv{0.0f};
  Vec4 color{1.0f};
};

struct BoneWeights {
  std::array<std::uint8_t, 4> bones{};
  Vec4 weights{1.0f, 0.0f, 0.0f, 0.0f};  // summing to 1
};

struct SubMesh {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

class Mesh {
 public:
  std::string name;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<SubMesh> subMeshes;        // empty: one sub-mesh of every index
  std::vector<BoneWeights> boneWeights;  // one per vertex on a skinned mesh, else empty
  std::vector<Mat4> bindPoses;           // one per bone on a skinned mesh
  // The vertex colours hold the light that falls on each vertex (LightBake), not a tint: lit
  // materials then add the ambient light to it and work out no other lights.
  bool bakedLight = false;

  static constexpr std::size_t kMaxBones = 32;  // what one draw's bone uniforms hold

  Mesh() = default;
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  // Call after changing vertices, indices or weights so the GPU copy and the bounds follow.
  void MarkChanged();
  bool skinned() const { return !boneWeights.empty(); }
  std::size_t subMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
  SubMesh GetSubMesh(std::size_t index) const;
  // Appends another mesh's triangles as a new sub-mesh, moved by `transform`.
  void Append(const Mesh& other, const Mat4& transform = Mat4(1.0f));
  // The box round the vertices, as modelled.
  const Bounds& bounds() const;
  // Per bone, the box round the vertices it moves, in mesh space as modelled.
  const std::vector<Bounds>& boneBounds() const;
  // The most bones any vertex leans on (1 to 4); 0 for a rigid mesh.
  int bonesPerVertex() const;

  // Binds the vertex array, uploading first when needed; only the render server calls it.
  void Bind();
  // Whether the GL holds it as it stands.
  bool uploaded() const;

 private:
  std::unique_ptr<VertexArray> gpu_;
  bool gpuSkinned_ = false;  // the layout the GPU copy was made with
  bool dirty_ = true;
  mutable std::optional<Bounds> bounds_;
  mutable std::optional<std::vector<Bounds>> boneBounds_;
  mutable std::optional<int> bonesPerVertex_;
};

}  // namespace engine
