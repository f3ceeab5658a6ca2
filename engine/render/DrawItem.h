#pragma once
// One draw call the renderers hand to the render server, and what they see of the camera.

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SceneLights.h"
#include "engine/render/ScreenRect.h"

namespace engine {

class Camera;
class Frustum;
class VisibilityFilter;

struct DrawItem {
  Mesh* mesh = nullptr;
  SubMesh range;
  const Material* material = nullptr;
  Texture* texture = nullptr;                     // the material's main texture unless a renderer overrides it
  Vec4 color{1.0f};                               // the material's colour times the renderer's tint
  Vec4 textureTransform{1.0f, 1.0f, 0.0f, 0.0f};  // scale xy, offset zw
  Mat4 model{1.0f};
  Vec3 bakedTint{1.0f};                   // scales the light baked into the mesh (see MeshRenderer)
  SceneLights::Pick lights;               // those that reach it, unless its light is baked
  ScreenRect seen = ScreenRect::Whole();  // the part of the screen it may show in: drawn cut to it
  std::span<const Mat4> bones;            // a skinned mesh's pose: model space to model space, per bone
};

// What renderers see of the camera being drawn.
struct DrawContext {
  const Camera* camera = nullptr;
  Vec3 cameraPosition{0.0f};
  std::vector<DrawItem>* items = nullptr;
  const Frustum* frustum = nullptr;              // none: everything is in view
  const VisibilityFilter* visibility = nullptr;  // culling beyond the frustum, if the scene has any
  const SceneLights* lights = nullptr;

  // Where on screen something with these world bounds may be seen; empty when nowhere.
  ScreenRect Seen(const Bounds& world) const;
  // Adds one item per sub-mesh of `mesh`, pairing them with `materials` (the last one repeats),
  // unless the mesh's bounds moved by `model` are out of view.
  void Add(Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials, const Mat4& model,
           Vec4 tint = Vec4(1.0f), Vec3 bakedTint = Vec3(1.0f)) const;
  // The same for a skinned mesh posed by `bones`, whose pose lies within `poseBounds` (model space).
  void AddSkinned(Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials, const Mat4& model,
                  const Bounds& poseBounds, std::span<const Mat4> bones) const;

 private:
  void Emit(Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials, const Mat4& model, const Bounds& world,
            const ScreenRect& seen, Vec4 tint, Vec3 bakedTint, std::span<const Mat4> bones) const;
};

// Culling beyond the frustum, for a scene that knows more of what hides what (rooms and the
// doorways between them, say). The render server asks it once per camera, then per thing: where on
// screen the thing may show (empty: hidden; the whole screen: no narrower than the frustum).
class VisibilityFilter {
 public:
  virtual ~VisibilityFilter() = default;
  virtual void BeginCamera(const Camera& camera) = 0;
  virtual ScreenRect Seen(const Bounds& world) const = 0;
};

}  // namespace engine
