#pragma once
// What every renderer shares: its materials. They are shared assets; material() gives the
// renderer a copy of its first material of its own, so changing it (its main texture, say)
// changes this renderer only.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
 public:
  std::vector<std::shared_ptr<Material>> materials;

  // The renderer's own copy of its first material, made on first use (an empty one if none).
  Material& material();
  Material* sharedMaterial() const { return materials.empty() ? nullptr : materials.front().get(); }

  // Enabled renderers on active objects, in the order they were enabled.
  static const std::vector<Renderer*>& all();

  // Hands this frame's draw items for `context`'s camera to the server.
  virtual void Draw(const DrawContext& context) = 0;

 private:
  void Join() final;
  void Leave() final;

  bool ownsMaterial_ = false;
};

}  // namespace engine
