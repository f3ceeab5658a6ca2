#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/render/Camera.h"

namespace engine {
void DrawContext::Add(Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials, const Mat4& model,
                      Vec4 tint) const {
  if (materials.empty()) return;
  for (std::size_t i = 0; i < mesh.subMeshCount(); ++i) {
    const Material& material = *materials[std::min(i, materials.size() - 1)];
    DrawItem item;
    item.mesh = &mesh;
    item.range = mesh.GetSubMesh(i);
    item.material = &material;
    item.texture = material.mainTexture.get();
    item.color = material.color * tint;
    item.textureTransform = Vec4(material.mainTextureScale, material.mainTextureOffset);
    item.model = model;
    items->push_back(item);
  }
}

Material& Renderer::material() {
  if (!ownsMaterial_) {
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
