#pragma once
// Makes the house's scene objects from its model, in the running world:
//   House                      the root, with RoomCulling
//     <room name>              one per room, at the origin
//       Surfaces               the room's drawing of the materials that keep their look
//       <material>             a drawing whose look changes with the mode (MapSkin)
//       Floor, Ceiling, Walls, <piece>   solid boxes (BoxCollider, layer 0); all but the ceiling
//                              are NavigationStatic, the floor walkable; a wardrobe or bed
//                              the plan marks carries HidingPlace
//       Stair, Under Stair, Stair Rail   in the room at a stair's foot: the ramp walked up (walkable)
//                              and what keeps bodies on it and out from under it
//       Balustrade             in the room at its top, around the well
//       Pendant Lamp, Standard Lamp, Table Lamp   with a child "Light"; flickering ones carry
//                              LampFlicker
//     Doors                    "Door <room> - <room>" leaves: Door, or BigDoor for the two
//                              leaves "(left)" and "(right)" of a double door; not navigation-static
//     Map                      Map, its spawnPoints the objects below
//     Spawn Points             "Spawn Point 0".. carrying SpawnPoint
//     Book Points              "Book Point 0"..
//     Item Points              "Item Point 0"..
//     Navigation               NavMeshSettings of the plan

#include <vector>

#include "app/scenes/house/HouseModel.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "game/gameplay/Door.h"
#include "game/gameplay/Map.h"

namespace app::scenes {

struct House {
  // A wardrobe or a bed the player can hide in.
  struct HidingPlace {
    engine::Ref<engine::SceneObject> piece;  // its solid body
    engine::Pose inside;                     // his eye within it, looking out toward `out`
    engine::Pose out;                        // on the floor beside it, where he steps out, facing away
  };

  engine::Ref<engine::SceneObject> root;
  engine::Ref<Map> map;
  std::vector<engine::Ref<engine::SceneObject>> spawnPoints, bookPoints, itemPoints;
  std::vector<engine::Ref<Door>> doors;
  std::vector<engine::Ref<engine::Light>> lamps;
  std::vector<HidingPlace> hidingPlaces;
  std::vector<float> floors{0.0f};  // the height of each storey's floor, from the ground floor up
  float floorThickness = 0.0f;

  // The height of the floor under a point of the house: of the storey it stands in.
  float FloorUnder(engine::Vec3 at) const;
};

class HouseBuilder {
 public:
  // The lamps shine in `look`'s colour; the surfaces choose their look themselves when they start.
  static House Build(const HouseModel& model, const PlanLook& look);
};

}  // namespace app::scenes
