/*
 * Turns meshes into draw items and manages what renderers share. A mesh's world box is tested
 * against the frustum and then the visibility, where the context has them, and only a non-empty
 * screen rectangle lets Emit append one item per sub-mesh. Items carry bare pointers to mesh,
 * material and texture, so these must outlive the list's use.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"

namespace engine {

ScreenRect DrawContext::Seen(const Bounds& world) const {
  if (frustum && !frustum->Intersects(world)) return {};
  return visibility ? visibility->Seen(world) : ScreenRect::Whole();
}

void DrawContext::Add(Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials, const Mat4& model, Vec4 tint,
                      Vec3 bakedTint) const {
  const Bounds world = mesh.bounds().Transformed(model);
  const ScreenRect seen = Seen(world);
  if (!materials.empty() && !seen.empty()) Emit(mesh, materials, model, world, seen, tint, bakedTint, {});
}

void DrawContext::AddSkinned(Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials, const Mat4& model,
                             const Bounds& poseBounds, std::span<const Mat4> bones) const {
  // The box comes from the pose, not from the mesh, since bones can carry vertices outside the box
  // as modelled.
  const Bounds world = poseBounds.Transformed(model);
  const ScreenRect seen = Seen(world);
  if (!materials.empty() && !seen.empty()) Emit(mesh, materials, model, world, seen, Vec4(1.0f), Vec3(1.0f), bones);
}

void DrawContext::Emit(Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials, const Mat4& model,
                       const Bounds& world, const ScreenRect& seen, Vec4 tint, Vec3 bakedTint,
                       std::span<const Mat4> bones) const {
  // One lit material is enough to pick lights for the whole mesh, and every sub-mesh shares that
  // pick. A mesh with baked light gets an empty one.
  const bool lit =
      !mesh.bakedLight && std::any_of(materials.begin(), materials.end(), [](const auto& m) { return m->lit; });
  const SceneLights::Pick pick = lights && lit ? lights->Reaching(world) : SceneLights::Pick{};
  for (std::size_t i = 0; i < mesh.subMeshCount(); ++i) {
    // With fewer materials than sub-meshes the last one repeats: 2 materials over 4 sub-meshes
    // give 0, 1, 1, 1. The list must not be empty, or size() - 1 would wrap round; both callers
    // check that first.
    const Material& material = *materials[std::min(i, materials.size() - 1)];
    DrawItem item;
    item.mesh = &mesh;
    item.range = mesh.GetSubMesh(i);
    item.material = &material;
    item.texture = material.mainTexture.get();
    item.color = material.color * tint;
    item.textureTransform = Vec4(material.mainTextureScale, material.mainTextureOffset);
    item.model = model;
    item.bakedTint = bakedTint;
    item.seen = seen;
    item.lights = pick;
    item.bones = bones;
    items->push_back(item);
  }
}

Material& Renderer::material() {
  if (!ownsMaterial_) {
    // The flag makes the copy happen once, so later calls return the same material and keep
    // earlier changes.
    ownsMaterial_ = true;
    auto own = materials.empty() ? std::make_shared<Material>() : std::make_shared<Material>(*materials.front());
    if (materials.empty())
      materials.push_back(std::move(own));
    else
      materials.front() = std::move(own);
  }
  return *materials.front();
}

const std::vector<Renderer*>& Renderer::all() { return Registry<Renderer>::all(); }
void Renderer::Join() { Registry<Renderer>::Add(this); }
void Renderer::Leave() { Registry<Renderer>::Remove(this); }

}  // namespace engine
