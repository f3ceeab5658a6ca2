#pragma once
// Gives a surface of the house one of its two looks: skins[0] in the story and level modes,
// skins[1] in the free modes. Every material slot of every renderer on its object takes the
// look, so a mesh of several slots and a skinned mesh change alike.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

class MapSkin : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Material>> skins;

  // Throws std::out_of_range for an index outside skins, before anything changes.
  void LoadSkin(int skinId);

 protected:
  void OnStart() override;
};
