#pragma once
// Builds a skinned mesh from primitives, for figures modelled in code: a skeleton of bones
// placed as modelled, then parts (boxes, cylinders, spheres, any mesh) placed in mesh space and
// bound to bones. Material slot s of the parts becomes sub-mesh s.
//
//   SkinnedMeshBuilder figure;
//   const int hips = figure.AddBone("Hips", -1, {0, 0.9f, 0});
//   const int thigh = figure.AddBone("Thigh", hips, {0.1f, 0.85f, 0});
//   const int shin = figure.AddBone("Shin", thigh, {0.1f, 0.45f, 0});
//   // One leg over the knee: soft in a band 10 cm wide about it.
//   figure.AddPart(*Primitives::Cylinder(0.06f, 0.8f),
//                  SkinnedMeshBuilder::Along({0.1f, 0.85f, 0}, {0.1f, 0.05f, 0}), 0,
//                  figure.AcrossJoint(shin, 0.05f));
//   auto mesh = figure.Build("Leg");
//   auto bones = figure.MakeBones(figureObject);  // for SkinnedMeshRenderer::bones

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine {

class SceneObject;

class SkinnedMeshBuilder {
 public:
  struct Bone {
    std::string name;
    int parent = -1;
    Vec3 head{0.0f};  // where its joint sits as modelled, in mesh space
  };
  // The bones and weights of a vertex, from where it lies in mesh space.
  using Weigh = std::function<BoneWeights(Vec3)>;

  // A bone with its joint at `head`, under `parent` (-1 for a root). Bones turn about their
  // joints; as modelled they are unturned. Returns its index.
  int AddBone(std::string name, int parent, Vec3 head);
  // Adds a primitive's triangles, placed by `placement`, into material slot `slot`.
  void AddPart(const Mesh& primitive, const Mat4& placement, int slot, int bone);
  void AddPart(const Mesh& primitive, const Mat4& placement, int slot, const Weigh& weigh);

  // Wholly on `bone`.
  BoneWeights Rigid(int bone) const;
  // Across the joint of `bone` with its parent: all the parent's on the parent's side, all the
  // bone's on its own side, and shared in a band `halfWidth` either side of the plane through
  // the joint (square to the line from the parent's joint), half and half on the plane. Parts on
  // both sides of a joint weighed so meet without a seam however it bends.
  Weigh AcrossJoint(int bone, float halfWidth) const;

  const std::vector<Bone>& bones() const { return bones_; }
  // The mesh with its weights and bind poses. The builder can go on and build again.
  std::shared_ptr<Mesh> Build(std::string name) const;
  // Scene objects for the bones under `root` (the object that draws the mesh), named after
  // them and nested as they are, at their joints: the list SkinnedMeshRenderer::bones takes.
  std::vector<Ref<SceneObject>> MakeBones(SceneObject& root) const;

  // A placement that lays a primitive's Y axis (cylinders, capsules) along `from` to `to`,
  // centred between them, with `scale` applied first.
  static Mat4 Along(Vec3 from, Vec3 to, Vec3 scale = Vec3(1.0f));

 private:
  struct Part {
    std::vector<Vertex> vertices;
    std::vector<BoneWeights> weights;
    std::vector<std::uint32_t> indices;
  };
  const Bone& At(int bone) const;

  std::vector<Bone> bones_;
  std::vector<Part> slots_;
};

}  // namespace engine
