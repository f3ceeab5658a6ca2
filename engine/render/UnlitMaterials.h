#pragma once
// The materials renderers fall back on when a scene gives them none.

#include <memory>
#include <vector>

#include "engine/render/Material.h"

namespace engine {

class UnlitMaterials {
 public:
  // Unlit, blended, double sided: for sprites, lines and trails.
  static const std::vector<std::shared_ptr<Material>>& Blended() {
    static const std::vector<std::shared_ptr<Material>> materials = [] {
      auto material = std::make_shared<Material>();
      material->name = "Blended";
      material->lit = false;
      material->transparent = true;
      material->doubleSided = true;
      return std::vector{material};
    }();
    return materials;
  }
};

}  // namespace engine
