#pragma once
// What the house looks like, ready to draw: for every room its shell and furniture merged into
// one mesh per material about the room's middle, the door leaves, and the lamps. It is made once
// per process off the main thread (meshes and pictures stay on the CPU until first drawn) and
// shared by every load of the game scene, since the plan never changes while the game runs.

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/house/HouseLayout.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace app::scenes {

struct HouseModel {
  // A mesh and the materials of its sub-meshes, in order.
  struct Drawing {
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<std::shared_ptr<engine::Material>> materials;
  };
  // Surfaces whose material changes with the mode's look.
  struct Skinned {
    std::string material;  // its story material's name
    Drawing drawing;       // drawn in the story material
    std::shared_ptr<engine::Material> free;
  };
  struct Room {
    engine::Vec3 middle{0.0f};  // where the room's drawings sit
    Drawing surfaces;           // everything of the room that keeps its look
    std::vector<Skinned> skinned;
  };
  // Materials named "Bulb" and "Shade" are left empty: they take the lamp light of the look.
  struct LampModel {
    Drawing drawing;
    std::vector<std::string> materialNames;
  };

  std::shared_ptr<const HouseLayout> layout;
  std::vector<Room> rooms;
  std::vector<Drawing> leaves;   // one per leaf of the layout
  std::vector<LampModel> lamps;  // one per LampKind

  explicit HouseModel(std::shared_ptr<const HouseLayout> layout);
  // The model of the shipped plan, made on first use; safe from any thread. Throws
  // HousePlanError while the plan is bad.
  static std::shared_ptr<const HouseModel> Shipped();
};

}  // namespace app::scenes
