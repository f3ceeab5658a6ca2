#pragma once
// The house's materials by name, as the plan and the furniture catalogue name them: the painted
// surfaces (boards, papers, tiles, panelling, woods, cloth, the rug) and a few plain ones. Each is
// made once per process, its texture painted on first use.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"

namespace app::scenes {

class HouseMaterials {
 public:
  static bool Known(std::string_view name);
  // Safe from any thread. Throws std::out_of_range for a name it does not know.
  static std::shared_ptr<engine::Material> Get(std::string_view name);
  static std::vector<std::string_view> Names();
};

}  // namespace app::scenes
