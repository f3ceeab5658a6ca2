/*
 * Turns a finished house model into scene objects under one "House" root: rooms with their
 * drawings, colliders, lamps, doors, culling and the points where things may appear. Rooms,
 * bodies, leaves and lamps refer to each other by index, so each step keeps the layout's order and
 * later steps look up what earlier ones made. RoomCulling is the shared record: AddRooms opens an
 * entry per room, AddLamp adds to it, and LightRooms reads it back. Build therefore has to run
 * them in that order, with the doors made before the portal culling that watches them.
 */
#include "app/scenes/house/HouseBuilder.h"

#include <algorithm>
#include <string>

#include "app/scenes/house/HouseLight.h"
#include "app/scenes/house/LampFlicker.h"
#include "app/scenes/house/RoomCulling.h"
#include "app/scenes/house/RoomLight.h"
#include "engine/core/Objects.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavigationStatic.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PortalCulling.h"
#include "game/gameplay/BigDoor.h"
#include "game/gameplay/HidingPlace.h"
#include "game/gameplay/MapSkin.h"
#include "game/gameplay/SpawnPoint.h"

namespace app::scenes {
namespace {

using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;

// The pose is local to the parent. Rooms and groups are made with the default pose, so for their
// children the layout's poses are house coordinates.
SceneObject& Child(SceneObject& parent, std::string name, const engine::Pose& pose = {}) {
  SceneObject& object = engine::CreateObject(std::move(name), &parent);
  object.transform().localPosition(pose.position);
  object.transform().localRotation(pose.rotation);
  return object;
}

engine::MeshRenderer& Draw(SceneObject& object, const HouseModel::Drawing& drawing) {
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = drawing.mesh;
  renderer.materials = drawing.materials;
  return renderer;
}

// All boxes of a body go on one object as separate colliders, in its own frame. No renderer is
// added here. A body marked kNoNavigation gets its colliders but no NavigationStatic.
SceneObject& AddBody(SceneObject& room, const HouseLayout::Body& body) {
  SceneObject& object = Child(room, body.name, body.pose);
  for (const HouseLayout::Box& box : body.boxes) {
    auto& collider = object.AddComponent<engine::BoxCollider>();
    collider.center = box.centre;
    collider.size = box.size;
  }
  if (body.navigation != HouseLayout::kNoNavigation)
    object.AddComponent<engine::NavigationStatic>().area = body.navigation;
  return object;
}

// The glowing parts of the lamps, in the look's light.
struct LampGlass {
  // Shared by the lamps of the house, except that a flickering lamp gets its own copy of the bulb.
  std::shared_ptr<engine::Material> bulb, shade;

  explicit LampGlass(const PlanLook& look) {
    bulb = engine::Material::Make(Vec4(look.lamp, 1.0f));
    bulb->lit = false;
    shade = engine::Material::Make(Vec4(0.55f, 0.47f, 0.34f, 1.0f));
    shade->emission = look.lamp * 0.3f;
    shade->doubleSided = true;
  }
  // Replaces materials by name and leaves the others as the model has them; names and materials
  // run in parallel. `own` copies the bulb, because LampFlicker is handed that material as its
  // glow: with the shared one, a single faltering lamp would affect the bulbs of all the others.
  std::vector<std::shared_ptr<engine::Material>> For(const HouseModel::LampModel& lamp, bool own) const {
    std::vector<std::shared_ptr<engine::Material>> materials = lamp.drawing.materials;
    for (std::size_t i = 0; i < materials.size(); ++i) {
      if (lamp.materialNames[i] == "Bulb") materials[i] = own ? std::make_shared<engine::Material>(*bulb) : bulb;
      if (lamp.materialNames[i] == "Shade") materials[i] = shade;
    }
    return materials;
  }
};

const char* LampName(LampKind kind) {
  switch (kind) {
    case LampKind::Pendant: return "Pendant Lamp";
    case LampKind::Standard: return "Standard Lamp";
    case LampKind::Table: return "Table Lamp";
  }
  return "Lamp";
}

engine::Light& AddLamp(SceneObject& room, RoomCulling::Room& culled, const HouseModel& model,
                       const HouseLayout::Lamp& lamp, const LampGlass& glass, const PlanLook& look, int index) {
  // The kind's number is the index into the model's lamps, so their order must be that of the
  // enum.
  const auto kind = static_cast<std::size_t>(lamp.kind);
  const HouseModel::LampModel& lampModel = model.lamps.at(kind);
  const LampDesign& design = Furniture::Lamp(lamp.kind);
  SceneObject& object = Child(room, LampName(lamp.kind), lamp.pose);
  auto& renderer = Draw(object, lampModel.drawing);
  renderer.materials = glass.For(lampModel, lamp.flicker);
  culled.renderers.emplace_back(renderer);

  SceneObject& bulb = Child(object, "Light", {design.light, engine::kIdentity});
  auto& light = bulb.AddComponent<engine::Light>();
  light.color = look.lamp;
  // The plan's intensity scales the design's: a pendant of 1.5 with a lamp at 0.8 shines at 1.2.
  light.intensity = design.intensity * lamp.intensity;
  light.range = design.range;
  if (lamp.flicker) {
    auto& flicker = object.AddComponent<LampFlicker>();
    flicker.light = light;
    // The glow must be the material this renderer now holds, so this has to come after glass.For
    // has put the private copy in place.
    for (std::size_t i = 0; i < lampModel.materialNames.size(); ++i)
      if (lampModel.materialNames[i] == "Bulb") flicker.glow = renderer.materials[i];
    // Spreads the lamps over different phases by their index in the house, so that two flickering
    // lamps do not get the same one: lamp 2 gets 34, lamp 3 gets 51.
    flicker.phase = 17.0f * static_cast<float>(index);
  }
  // Added in the layout's order, which LightRooms relies on to pair lights with baked intensities.
  culled.lights.emplace_back(light);
  return light;
}

std::vector<engine::Ref<SceneObject>> AddPoints(SceneObject& root, const char* group, const char* name,
                                                const std::vector<HouseLayout::Point>& points, bool spawn) {
  SceneObject& parent = Child(root, group);
  std::vector<engine::Ref<SceneObject>> made;
  for (std::size_t i = 0; i < points.size(); ++i) {
    SceneObject& point = Child(parent, std::string(name) + " " + std::to_string(i), points[i].pose);
    if (spawn) point.AddComponent<SpawnPoint>();
    made.emplace_back(point);
  }
  return made;
}

// One object per room at the origin, with its drawings; the culling learns what each room draws
// and the heights its storey holds.
std::vector<SceneObject*> AddRooms(SceneObject& root, const HouseModel& model, RoomCulling& culling) {
  const HousePlan& house = model.layout->plan;
  std::vector<SceneObject*> rooms;
  for (std::size_t i = 0; i < model.rooms.size(); ++i) {
    const PlanRoom& plan = house.rooms[i];
    SceneObject& room = Child(root, plan.name);
    rooms.push_back(&room);
    // This reference is taken anew for each room, since adding the next entry may move the earlier
    // ones.
    RoomCulling::Room& culled = culling.rooms.emplace_back(RoomCulling::Room{plan.min, plan.max});
    const auto storey = static_cast<std::size_t>(plan.storey);
    // The border between storeys lies at the underside of the upper floor. With a level of 3.0 and
    // a floor 0.3 thick, 2.7 is both the upper rooms' bottom and the lower rooms' top. The lowest
    // storey keeps the default bottom and the highest the default top.
    if (storey > 0) culled.bottom = house.storeys[storey].level - house.floorThickness;
    if (storey + 1 < house.storeys.size()) culled.top = house.storeys[storey + 1].level - house.floorThickness;
    const HouseModel::Room& drawn = model.rooms[i];
    culled.renderers.emplace_back(Draw(Child(room, "Surfaces", {drawn.middle, engine::kIdentity}), drawn.surfaces));
    for (const HouseModel::Skinned& skinned : drawn.skinned) {
      SceneObject& surface = Child(room, skinned.material, {drawn.middle, engine::kIdentity});
      culled.renderers.emplace_back(Draw(surface, skinned.drawing));
      // The skin is given two materials to choose from: the one drawn now and its free
      // counterpart.
      surface.AddComponent<MapSkin>().skins = {skinned.drawing.materials.front(), skinned.free};
    }
  }
  return rooms;
}

// The leaves, and the doorways they close for the culling.
std::vector<engine::Ref<Door>> AddDoors(SceneObject& root, const HouseModel& model, RoomCulling& culling) {
  const HouseLayout& layout = *model.layout;
  SceneObject& parent = Child(root, "Doors");
  std::vector<engine::Ref<Door>> doors;
  // One door per leaf, in order, because the portals below and the portal culling find their doors
  // by leaf number. A big leaf gets a BigDoor, held in the same list as a Door.
  for (std::size_t i = 0; i < layout.leaves.size(); ++i) {
    const HouseLayout::Leaf& leaf = layout.leaves[i];
    SceneObject& object = Child(parent, leaf.name, leaf.pose);
    Draw(object, model.leaves.at(i));
    object.AddComponent<engine::BoxCollider>().size = leaf.size;
    doors.emplace_back(leaf.big ? object.AddComponent<BigDoor>() : object.AddComponent<Door>());
  }
  for (const HouseLayout::Portal& portal : layout.portals) {
    RoomCulling::Portal& way = culling.portals.emplace_back(RoomCulling::Portal{portal.a, portal.b, {}});
    for (const int leaf : portal.leaves) way.doors.push_back(doors.at(static_cast<std::size_t>(leaf)));
  }
  return doors;
}

// The rooms' baked light in the look's lamp colour; a room whose lamp falters dims with it.
void LightRooms(const std::vector<SceneObject*>& rooms, const HouseLayout& layout, const RoomCulling& culling,
                const PlanLook& look) {
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    std::vector<engine::Ref<engine::MeshRenderer>> surfaces;
    // The list holds the room's lamps as well as its surfaces, so only renderers whose mesh
    // carries baked light are taken. They are tinted in every room, before the early exit for
    // rooms with steady lamps.
    for (const auto& renderer : culling.rooms[i].renderers)
      if (auto* drawn = dynamic_cast<engine::MeshRenderer*>(renderer.get()); drawn && drawn->mesh->bakedLight) {
        drawn->bakedLightTint = look.lamp;
        surfaces.emplace_back(*drawn);
      }
    std::vector<float> baked;
    bool falters = false;
    for (const HouseLayout::Lamp& lamp : layout.lamps)
      if (lamp.room == static_cast<int>(i)) {
        // Steady lamps are listed too: the room's lights hold all of its lamps in this same order,
        // and the two lists must match entry by entry.
        baked.push_back(HouseLight::Intensity(lamp));
        falters = falters || lamp.flicker;
      }
    if (!falters) continue;
    auto& light = rooms[i]->AddComponent<RoomLight>();
    light.color = look.lamp;
    light.surfaces = std::move(surfaces);
    light.lamps = culling.rooms[i].lights;
    light.bakedIntensities = std::move(baked);
  }
}

// What is drawn through the doorways: a room beyond an open doorway only where its opening shows.
void AddPortalCulling(SceneObject& root, const HouseLayout& layout, const std::vector<engine::Ref<Door>>& doors) {
  auto& portals = root.AddComponent<engine::PortalCulling>();
  // One zone per room in plan order, since a portal names its two sides by room number.
  for (std::size_t room = 0; room < layout.plan.rooms.size(); ++room)
    portals.zones.push_back(HouseLight::RoomSpace(layout, static_cast<int>(room)));
  for (const HouseLayout::Portal& portal : layout.portals) {
    std::vector<engine::Ref<Door>> leaves;
    for (const int leaf : portal.leaves) leaves.push_back(doors.at(static_cast<std::size_t>(leaf)));
    const HouseLayout::Box hole = HouseLight::Opening(layout, portal);
    engine::PortalCulling::Portal& way = portals.portals.emplace_back(
        engine::PortalCulling::Portal{portal.a, portal.b, engine::Bounds{hole.centre, hole.size * 0.5f}, nullptr});
    if (!leaves.empty())
      way.open = [leaves] {
        return std::any_of(leaves.begin(), leaves.end(),
                           [](const auto& door) { return door != nullptr && door->isOpenning; });
      };
  }
}

}  // namespace

float House::FloorUnder(engine::Vec3 at) const {
  // Takes the last floor whose underside is not above the point, so the levels must run from the
  // lowest up. With floors at 0 and 3.0, each 0.3 thick, a height of 2.8 gives 3.0 and 2.5 gives
  // 0. A point below them all gets the first floor, and a house without floors gives 0.
  float under = floors.empty() ? 0.0f : floors.front();
  for (const float floor : floors)
    if (at.y >= floor - floorThickness) under = floor;
  return under;
}

House HouseBuilder::Build(const HouseModel& model, const PlanLook& look) {
  const HouseLayout& layout = *model.layout;
  House house;
  SceneObject& root = engine::CreateObject("House");
  house.root = root;
  auto& culling = root.AddComponent<RoomCulling>();

  const std::vector<SceneObject*> rooms = AddRooms(root, model, culling);
  // Kept in the layout's order, because a hiding place names its piece by its number in this list.
  std::vector<SceneObject*> bodies;
  for (const HouseLayout::Body& body : layout.bodies)
    bodies.push_back(&AddBody(*rooms.at(static_cast<std::size_t>(body.room)), body));
  for (const HouseLayout::HidingPlace& place : layout.hidingPlaces) {
    SceneObject& piece = *bodies.at(static_cast<std::size_t>(place.body));
    auto& hiding = piece.AddComponent<HidingPlace>();
    hiding.inside = place.inside;
    hiding.out = place.out;
    house.hidingPlaces.push_back({piece, place.inside, place.out});
  }
  // Drops whatever the House starts with, so the list has exactly the plan's storeys.
  house.floors.clear();
  for (const PlanStorey& storey : layout.plan.storeys) house.floors.push_back(storey.level);
  house.floorThickness = layout.plan.floorThickness;
  const LampGlass glass(look);
  for (std::size_t i = 0; i < layout.lamps.size(); ++i) {
    const HouseLayout::Lamp& lamp = layout.lamps[i];
    const auto room = static_cast<std::size_t>(lamp.room);
    house.lamps.emplace_back(
        AddLamp(*rooms.at(room), culling.rooms.at(room), model, lamp, glass, look, static_cast<int>(i)));
  }
  house.doors = AddDoors(root, model, culling);
  // Only now are the lamps' lights in the culling's rooms, where this step picks them up.
  LightRooms(rooms, layout, culling, look);
  AddPortalCulling(root, layout, house.doors);

  house.spawnPoints = AddPoints(root, "Spawn Points", "Spawn Point", layout.spawnPoints, true);
  house.bookPoints = AddPoints(root, "Book Points", "Book Point", layout.bookPoints, false);
  house.itemPoints = AddPoints(root, "Item Points", "Item Point", layout.itemPoints, false);
  Map& map = Child(root, "Map").AddComponent<Map>();
  // The map shares the references the house keeps, so both mean the same spawn point objects.
  map.spawnPoints = house.spawnPoints;
  house.map = map;
  Child(root, "Navigation").AddComponent<engine::NavMeshSettings>().bake = layout.plan.navigation;
  return house;
}

}  // namespace app::scenes
