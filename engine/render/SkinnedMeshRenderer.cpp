#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void SkinnedMeshRenderer::Pose() {
  const Mat4 toModel = glm::inverse(transform().localToWorld());
  pose_.assign(mesh->bindPoses.size(), Mat4(1.0f));
  for (std::size_t i = 0; i < pose_.size() && i < bones.size(); ++i)
    if (SceneObject* bone = bones[i].get()) pose_[i] = toModel * bone->transform().localToWorld() * mesh->bindPoses[i];
  // Each skinned vertex is a weighted mean of its bones' moves, so it lies within the boxes of
  // the parts those bones carry, moved by them.
  poseBounds_ = Bounds::Empty();
  const std::vector<Bounds>& parts = mesh->boneBounds();
  for (std::size_t i = 0; i < pose_.size(); ++i) poseBounds_.Encapsulate(parts[i].Transformed(pose_[i]));
}

void SkinnedMeshRenderer::Draw(const DrawContext& context) {
  if (!mesh) return;
  if (mesh->boneWeights.size() != mesh->vertices.size() || mesh->bindPoses.empty() ||
      mesh->bindPoses.size() > Mesh::kMaxBones) {
    if (!warned_)
      Log::Warning("skinned mesh renderer of '" + name() + "': mesh '" + mesh->name +
                   "' needs a weight per vertex and 1 to " + std::to_string(Mesh::kMaxBones) + " bind poses");
    warned_ = true;
    return;
  }
  Pose();
  context.AddSkinned(*mesh, materials, transform().localToWorld(), poseBounds_, pose_);
}

}  // namespace engine
