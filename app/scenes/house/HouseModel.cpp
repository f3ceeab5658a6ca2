#include "app/scenes/house/HouseModel.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <mutex>
#include <set>

#include "app/scenes/house/HouseLight.h"
#include "app/scenes/house/HouseMaterials.h"
#include "engine/render/Primitives.h"

namespace app::scenes {
namespace {

using engine::Mat4;
using engine::Mesh;
using engine::Vec3;

// Turns first, then moves; the other order would swing the position around the origin.
Mat4 Placed(const engine::Pose& pose) {
  return glm::translate(Mat4(1.0f), pose.position) * glm::mat4_cast(pose.rotation);
}

// The rooms' walls, floors and ceilings are cut into cells this wide (metres): points enough for
// the baked light to keep the pool under a lamp and its fall to the corners. Furniture is small
// beside a lamp's reach and stays whole: each triangle costs the software renderer its setup.
constexpr float kLightCell = 0.8f;

// A wall, a floor or a ceiling, not a strip of trim: wider than a cell two ways.
bool Surface(const HouseLayout::Box& box) {
  const Vec3 s = box.size;
  return (s.x > kLightCell ? 1 : 0) + (s.y > kLightCell ? 1 : 0) + (s.z > kLightCell ? 1 : 0) >= 2;
}

std::shared_ptr<Mesh> PartMesh(const FurniturePart& part, float cell) {
  using Shape = FurniturePart::Shape;
  switch (part.shape) {
    case Shape::Cylinder: return engine::Primitives::Cylinder(part.size.x * 0.5f, part.size.y, 12);
    case Shape::Sphere: return engine::Primitives::Sphere(part.size.x * 0.5f, 10, 6);
    case Shape::Box: break;
  }
  auto box = engine::Primitives::Box(part.size, cell);
  if (part.fitTexture)  // one picture across the top, seen from above
    for (engine::Vertex& vertex : box->vertices)
      vertex.uv = {vertex.position.x / part.size.x + 0.5f, vertex.position.z / part.size.z + 0.5f};
  return box;
}

// Gathers triangles by material, each material's into one range, then makes one mesh of them.
class Batch {
 public:
  void Add(std::string_view material, const Mesh& mesh, const Mat4& transform) {
    auto& into = byMaterial_[std::string(material)];
    if (!into) into = std::make_shared<Mesh>();
    into->Append(mesh, transform);
  }
  void AddBox(std::string_view material, const HouseLayout::Box& box, const Mat4& transform, float cell = 0.0f,
              const engine::Quat& rotation = engine::kIdentity) {
    Add(material, *engine::Primitives::Box(box.size, cell),
        transform * glm::translate(Mat4(1.0f), box.centre) * glm::mat4_cast(rotation));
  }
  void AddPart(const FurniturePart& part, const Mat4& transform, float cell = 0.0f) {
    const Mat4 local = glm::translate(Mat4(1.0f), part.centre) * glm::mat4_cast(engine::EulerToQuat(part.euler));
    Add(part.material, *PartMesh(part, cell), transform * local);
  }
  std::vector<std::string> Materials() const {
    std::vector<std::string> names;
    for (const auto& [name, mesh] : byMaterial_) names.push_back(name);
    return names;
  }
  bool Has(const std::string& material) const { return byMaterial_.contains(material); }
  // Appends each material of `names` it holds, in that order, to `mesh` as a sub-mesh of its own.
  void AppendTo(Mesh& mesh, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      const auto found = byMaterial_.find(name);
      if (found == byMaterial_.end()) continue;
      found->second->subMeshes.clear();  // all it holds is one range
      mesh.Append(*found->second);
    }
  }
  // One mesh with a sub-mesh per material of `names`, in that order.
  std::shared_ptr<Mesh> Merge(const std::vector<std::string>& names, std::string meshName) {
    auto merged = std::make_shared<Mesh>();
    merged->name = std::move(meshName);
    AppendTo(*merged, names);
    if (merged->subMeshes.size() == 1) merged->subMeshes.clear();
    return merged;
  }

 private:
  std::map<std::string, std::shared_ptr<Mesh>> byMaterial_;
};

HouseModel::Room MakeRoom(const HouseLayout& layout, const HouseLight& light, int index) {
  const PlanRoom& plan = layout.plan.rooms[static_cast<std::size_t>(index)];
  HouseModel::Room room;
  room.middle =
      Vec3((plan.min.x + plan.max.x) * 0.5f, layout.plan.StoreyOf(plan).level, (plan.min.y + plan.max.y) * 0.5f);
  const Mat4 toRoom = glm::translate(Mat4(1.0f), -room.middle);
  // The furniture is drawn before the shell: from anywhere in the room it stands in front of the
  // walls and the floor, so the depth test spares the shading of what it hides.
  Batch furniture, shell;
  for (const HouseLayout::Panel& panel : layout.panels)
    if (panel.room == index)
      shell.AddBox(panel.material, panel.box, toRoom, Surface(panel.box) ? kLightCell : 0.0f, panel.rotation);
  for (const HouseLayout::Piece& piece : layout.pieces)
    if (piece.room == index)
      for (const FurniturePart& part : piece.design->parts) furniture.AddPart(part, toRoom * Placed(piece.pose));

  const auto drawing = [&](const std::vector<std::string>& names, std::string meshName) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(meshName);
    furniture.AppendTo(*mesh, names);
    shell.AppendTo(*mesh, names);
    if (mesh->subMeshes.size() == 1) mesh->subMeshes.clear();
    light.BakeRoom(index, *mesh, glm::translate(Mat4(1.0f), room.middle));
    return mesh;
  };
  std::vector<std::string> keepFurniture, keepShell;
  std::set<std::string> names;
  for (const Batch* batch : {&furniture, &shell})
    for (const std::string& name : batch->Materials()) names.insert(name);
  for (const std::string& name : names) {
    if (const std::string* free = layout.plan.FreeSkin(name)) {
      room.skinned.push_back(
          {name, {drawing({name}, plan.name + " " + name), {HouseMaterials::Get(name)}}, HouseMaterials::Get(*free)});
      continue;
    }
    if (furniture.Has(name)) keepFurniture.push_back(name);
    if (shell.Has(name)) keepShell.push_back(name);
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->name = plan.name;
  furniture.AppendTo(*mesh, keepFurniture);
  shell.AppendTo(*mesh, keepShell);
  light.BakeRoom(index, *mesh, glm::translate(Mat4(1.0f), room.middle));
  room.surfaces.mesh = mesh;
  for (const std::vector<std::string>* group : {&keepFurniture, &keepShell})
    for (const std::string& name : *group) room.surfaces.materials.push_back(HouseMaterials::Get(name));
  return room;
}

HouseModel::Drawing MakeLeaf(const HouseLayout::Leaf& leaf) {
  const Vec3 s = leaf.size;
  Batch batch;
  // Lit at its vertices as it swings: cut as the walls are, so a lamp's light falls across it.
  batch.AddBox("DarkWood", {Vec3(0.0f), {s.x, s.y, 0.045f}}, Mat4(1.0f), kLightCell);
  for (const float face : {-1.0f, 1.0f}) {
    for (const float y : {-0.22f, 0.2f})
      batch.AddBox("Trim", {{0.0f, s.y * y, face * 0.028f}, {s.x * 0.66f, s.y * 0.32f, 0.012f}}, Mat4(1.0f));
    batch.AddPart({.shape = FurniturePart::Shape::Sphere,
                   .size = Vec3(0.07f),
                   .centre = {s.x * 0.4f * leaf.knob, -0.05f * s.y, face * 0.06f},
                   .material = "Brass"},
                  Mat4(1.0f));
  }
  const std::vector<std::string> names = {"DarkWood", "Trim", "Brass"};
  HouseModel::Drawing drawing{batch.Merge(names, leaf.name), {}};
  for (const std::string& name : names) drawing.materials.push_back(HouseMaterials::Get(name));
  return drawing;
}

HouseModel::LampModel MakeLamp(LampKind kind) {
  const FurnitureDesign& body = Furniture::Lamp(kind).body;
  Batch batch;
  for (const FurniturePart& part : body.parts) batch.AddPart(part, Mat4(1.0f));
  HouseModel::LampModel lamp;  // in the order of LampKind
  lamp.materialNames = batch.Materials();
  lamp.drawing.mesh = batch.Merge(lamp.materialNames, body.name);
  // A name HouseMaterials does not know gets a null slot, which keeps the list in step with the
  // sub-meshes; materialNames tells which one it is.
  for (const std::string& name : lamp.materialNames)
    lamp.drawing.materials.push_back(HouseMaterials::Known(name) ? HouseMaterials::Get(name) : nullptr);
  return lamp;
}

}  // namespace

HouseModel::HouseModel(std::shared_ptr<const HouseLayout> laid) : layout(std::move(laid)) {
  const HouseLight light(*layout);
  for (std::size_t i = 0; i < layout->plan.rooms.size(); ++i)
    rooms.push_back(MakeRoom(*layout, light, static_cast<int>(i)));
  for (const HouseLayout::Leaf& leaf : layout->leaves) leaves.push_back(MakeLeaf(leaf));
  for (const LampKind kind : {LampKind::Pendant, LampKind::Standard, LampKind::Table}) lamps.push_back(MakeLamp(kind));
}

std::shared_ptr<const HouseModel> HouseModel::Shipped() {
  static std::mutex mutex;
  static std::shared_ptr<const HouseModel> shipped;
  std::lock_guard lock(mutex);
  // HouseLayout::Shipped takes its own lock inside this one and does not call back here, so the
  // two cannot block each other. If it throws, the next call starts afresh.
  if (!shipped) shipped = std::make_shared<const HouseModel>(HouseLayout::Shipped());
  return shipped;
}

}  // namespace app::scenes
