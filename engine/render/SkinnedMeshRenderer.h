#pragma once
// Draws a skinned mesh posed by its bones: transforms (usually children of the renderer's
// object, so an animator's clips move them by path) whose poses bend the mesh in the vertex
// shader. Bone i moves the vertices weighted to bone i from where mesh->bindPoses[i] says it
// stood as modelled. A bone that is missing or destroyed holds its part as modelled.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SceneObject;

class SkinnedMeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;           // with boneWeights and bindPoses
  std::vector<Ref<SceneObject>> bones;  // in the order of the mesh's bind poses

  void Draw(const DrawContext& context) override;

  // Model space as modelled to model space as posed, per bone, as last drawn.
  const std::vector<Mat4>& pose() const { return pose_; }
  // The box round the posed mesh in model space, as last drawn.
  const Bounds& poseBounds() const { return poseBounds_; }

 private:
  void Pose();

  std::vector<Mat4> pose_;
  Bounds poseBounds_;
  bool warned_ = false;
};

}  // namespace engine
