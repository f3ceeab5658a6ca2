#pragma once
// A triangle mesh: vertices, indices and sub-meshes (index ranges, one per material of the
// renderer that draws it). Kept on the CPU and uploaded when first drawn or after a change.
// Front faces wind so that cross(b - a, c - a) points along their normal.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/VertexArray.h"

namespace engine {

struct Vertex {
  Vec3 position{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  Vec2 uv{0.0f};
  Vec4 color{1.0f};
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
  std::vector<SubMesh> subMeshes;  // empty: one sub-mesh of every index

  Mesh() = default;
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  // Call after changing vertices or indices so the GPU copy follows.
  void MarkChanged() { dirty_ = true; }
  std::size_t subMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
  SubMesh GetSubMesh(std::size_t index) const;
  // Appends another mesh's triangles as a new sub-mesh, moved by `transform`.
  void Append(const Mesh& other, const Mat4& transform = Mat4(1.0f));
  // Half-extents and centre of the vertices.
  Vec3 BoundsCenter() const;
  Vec3 BoundsExtents() const;

  // Binds the vertex array, uploading first when needed; only the render server calls it.
  void Bind();

 private:
  // The lowest and highest corner of the vertices.
  std::pair<Vec3, Vec3> Bounds() const;

  std::unique_ptr<VertexArray> gpu_;
  bool dirty_ = true;
};

}  // namespace engine
