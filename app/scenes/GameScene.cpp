#include "app/scenes/GameScene.h"

#include <memory>
#include <string>

#include "app/scenes/Managers.h"
#include "app/scenes/RoomLook.h"
#include "app/scenes/RoomTextures.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/UIBuilder.h"
#include "framework/media/MusicState.h"

namespace app::scenes {
namespace {

using engine::Material;
using engine::Primitives;
using engine::SceneObject;
using engine::Texture;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// The room: 6 m wide (x), 5 m deep (z), 2.8 m high, the door in the far wall.
constexpr float kHalfWidth = 3.0f;
constexpr float kHalfDepth = 2.5f;
constexpr float kHeight = 2.8f;
constexpr float kDoorX = -1.6f;
constexpr float kDoorWidth = 1.0f;
constexpr float kDoorHeight = 2.1f;
constexpr float kWainscot = 0.9f;

const char* const kTextureNames[] = {"Room/Floorboards", "Room/Wallpaper", "Room/Panelling", "Room/Plaster",
                                     "Room/DarkWood"};

// Off the main thread while the loader runs: paint the room's surfaces.
void Prepare() {
  using Painter = std::shared_ptr<Texture> (*)();
  const Painter painters[] = {RoomTextures::Floorboards, RoomTextures::Wallpaper, RoomTextures::Panelling,
                              RoomTextures::Plaster, RoomTextures::DarkWood};
  for (std::size_t i = 0; i < std::size(painters); ++i)
    if (!engine::Assets::Get<Texture>(kTextureNames[i]))
      engine::Assets::Register<Texture>(kTextureNames[i], painters[i]());
}

struct Palette {
  std::shared_ptr<Material> floor, wallpaper, panelling, ceiling, wood, trim, cover, pages, gilt, brass, darkness;
};

std::shared_ptr<Material> Textured(const char* texture, Vec4 tint, float smoothness) {
  auto material = Material::Make(tint, engine::Assets::Get<Texture>(texture));
  material->smoothness = smoothness;
  return material;
}

Palette MakePalette() {
  Palette p;
  p.floor = Textured("Room/Floorboards", Vec4(1.0f), 0.35f);
  p.floor->mainTextureScale = Vec2(0.5f);  // boards 17 cm wide, 2 m long
  p.wallpaper = Textured("Room/Wallpaper", Vec4(1.0f), 0.05f);
  p.panelling = Textured("Room/Panelling", Vec4(1.0f), 0.3f);
  p.ceiling = Textured("Room/Plaster", Vec4(0.9f, 0.88f, 0.85f, 1.0f), 0.0f);
  p.wood = Textured("Room/DarkWood", Vec4(1.0f), 0.45f);
  p.trim = Textured("Room/DarkWood", Vec4(0.8f, 0.75f, 0.7f, 1.0f), 0.3f);
  p.cover = Material::Make(Vec4(0.42f, 0.08f, 0.07f, 1.0f));
  p.cover->smoothness = 0.35f;
  p.pages = Material::Make(Vec4(0.86f, 0.81f, 0.68f, 1.0f));
  p.pages->smoothness = 0.0f;
  p.gilt = Material::Make(Vec4(0.83f, 0.64f, 0.27f, 1.0f));
  p.gilt->smoothness = 0.8f;
  p.brass = Material::Make(Vec4(0.7f, 0.55f, 0.3f, 1.0f));
  p.brass->smoothness = 0.7f;
  p.darkness = Material::Make(Vec4(0.02f, 0.02f, 0.025f, 1.0f));
  p.darkness->lit = false;
  return p;
}

SceneObject& Solid(SceneObject* parent, std::string name, std::shared_ptr<engine::Mesh> mesh,
                   std::shared_ptr<Material> material, Vec3 position, Vec3 euler = Vec3(0.0f)) {
  SceneObject& object = engine::CreateObject(std::move(name), parent);
  object.transform().localPosition(position);
  object.transform().localEulerAngles(euler);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.materials = {std::move(material)};
  return object;
}

SceneObject& Box(SceneObject* parent, std::string name, Vec3 size, std::shared_ptr<Material> material, Vec3 position,
                 Vec3 euler = Vec3(0.0f)) {
  return Solid(parent, std::move(name), Primitives::Box(size), std::move(material), position, euler);
}

// A wall from `from` to `to` along the floor, facing `normal`: wallpaper above panelling, with
// a skirting board and a rail. Gaps (the door) are made by building the wall in pieces.
void Wall(SceneObject& room, const std::string& name, Vec3 from, Vec3 to, Vec3 normal, float bottom, float top,
          const Palette& p) {
  const Vec3 centre = (from + to) * 0.5f;
  const Vec3 along = to - from;
  const float length = glm::length(along);
  const float yaw = glm::degrees(std::atan2(normal.x, normal.z));
  SceneObject& wall = engine::CreateObject(name, &room);
  wall.transform().localPosition(centre);
  wall.transform().localEulerAngles({0.0f, yaw + 180.0f, 0.0f});
  // Local frame: the wall's face looks along -Z, the room side.
  const auto panel = [&](const char* part, float y0, float y1, std::shared_ptr<Material> material, float depth) {
    if (y1 <= y0) return;
    Box(&wall, part, {length, y1 - y0, 0.04f}, std::move(material), {0.0f, (y0 + y1) * 0.5f, -depth});
  };
  panel("Paper", std::max(bottom, kWainscot), top, p.wallpaper, 0.0f);
  panel("Panelling", bottom, std::min(top, kWainscot), p.panelling, 0.015f);
  if (bottom < 0.01f) panel("Skirting", 0.0f, 0.14f, p.trim, 0.035f);
  if (bottom < kWainscot && top > kWainscot) panel("Rail", kWainscot - 0.02f, kWainscot + 0.04f, p.trim, 0.04f);
}

void BuildShell(const Palette& p) {
  SceneObject& room = engine::CreateObject("Room");
  Solid(&room, "Floor", Primitives::Plane({2 * kHalfWidth, 2 * kHalfDepth + 6.0f}), p.floor, {0.0f, 0.0f, 3.0f});
  Solid(&room, "Ceiling", Primitives::Plane({2 * kHalfWidth, 2 * kHalfDepth}), p.ceiling, {0.0f, kHeight, 0.0f},
        {180.0f, 0.0f, 0.0f});
  Wall(room, "Wall West", {-kHalfWidth, 0, -kHalfDepth}, {-kHalfWidth, 0, kHalfDepth}, {1, 0, 0}, 0, kHeight, p);
  Wall(room, "Wall East", {kHalfWidth, 0, kHalfDepth}, {kHalfWidth, 0, -kHalfDepth}, {-1, 0, 0}, 0, kHeight, p);
  Wall(room, "Wall South", {kHalfWidth, 0, -kHalfDepth}, {-kHalfWidth, 0, -kHalfDepth}, {0, 0, 1}, 0, kHeight, p);
  // The far wall, in three pieces round the doorway.
  const float doorLeft = kDoorX - kDoorWidth * 0.5f, doorRight = kDoorX + kDoorWidth * 0.5f;
  Wall(room, "Wall North", {-kHalfWidth, 0, kHalfDepth}, {doorLeft, 0, kHalfDepth}, {0, 0, -1}, 0, kHeight, p);
  Wall(room, "Wall North Right", {doorRight, 0, kHalfDepth}, {kHalfWidth, 0, kHalfDepth}, {0, 0, -1}, 0, kHeight, p);
  Wall(room, "Wall Over Door", {doorLeft, 0, kHalfDepth}, {doorRight, 0, kHalfDepth}, {0, 0, -1}, kDoorHeight, kHeight,
       p);
}

// The doorway: a frame, the door standing ajar into the room, and a corridor fading into the dark.
void BuildDoorway(const Palette& p) {
  SceneObject& doorway = engine::CreateObject("Doorway");
  doorway.transform().localPosition({kDoorX, 0.0f, kHalfDepth});
  const float w = kDoorWidth, h = kDoorHeight;
  Box(&doorway, "Jamb Left", {0.1f, h + 0.1f, 0.2f}, p.trim, {-w * 0.5f - 0.05f, (h + 0.1f) * 0.5f, 0.0f});
  Box(&doorway, "Jamb Right", {0.1f, h + 0.1f, 0.2f}, p.trim, {w * 0.5f + 0.05f, (h + 0.1f) * 0.5f, 0.0f});
  Box(&doorway, "Head", {w + 0.3f, 0.12f, 0.2f}, p.trim, {0.0f, h + 0.06f, 0.0f});
  Box(&doorway, "Threshold", {w, 0.02f, 0.2f}, p.trim, {0.0f, 0.01f, 0.0f});

  // Hinged on the right jamb, swung 70 degrees into the room.
  SceneObject& hinge = engine::CreateObject("Hinge", &doorway);
  hinge.transform().localPosition({w * 0.5f - 0.02f, 0.0f, -0.08f});
  hinge.transform().localEulerAngles({0.0f, 70.0f, 0.0f});
  SceneObject& door = Box(&hinge, "Door", {w - 0.04f, h - 0.02f, 0.05f}, p.wood, {-(w - 0.04f) * 0.5f, h * 0.5f, 0.0f});
  for (int i = 0; i < 2; ++i)
    Box(&door, "Panel", {w * 0.62f, h * 0.32f, 0.02f}, p.trim, {0.0f, i == 0 ? -h * 0.2f : h * 0.2f, -0.03f});
  Solid(&door, "Knob", Primitives::Sphere(0.035f, 12, 8), p.brass, {-(w * 0.5f) + 0.1f, -0.05f, -0.07f});

  // The corridor beyond: only its first metres ever catch the light.
  SceneObject& corridor = engine::CreateObject("Corridor", &doorway);
  Box(&corridor, "Wall Left", {0.05f, h + 0.4f, 6.0f}, p.wallpaper, {-w * 0.5f - 0.1f, (h + 0.4f) * 0.5f, 3.1f});
  Box(&corridor, "Wall Right", {0.05f, h + 0.4f, 6.0f}, p.wallpaper, {w * 0.5f + 0.1f, (h + 0.4f) * 0.5f, 3.1f});
  Box(&corridor, "Ceiling", {w + 0.3f, 0.05f, 6.0f}, p.ceiling, {0.0f, h + 0.4f, 3.1f});
  Box(&corridor, "End", {w + 0.3f, h + 0.4f, 0.05f}, p.darkness, {0.0f, (h + 0.4f) * 0.5f, 6.1f});
}

void BuildFurniture(const Palette& p) {
  SceneObject& table = engine::CreateObject("Table");
  table.transform().localPosition({0.7f, 0.0f, 0.6f});
  table.transform().localEulerAngles({0.0f, 8.0f, 0.0f});
  const Vec2 top{1.4f, 0.8f};
  constexpr float kTop = 0.76f;
  Box(&table, "Top", {top.x, 0.05f, top.y}, p.wood, {0.0f, kTop - 0.025f, 0.0f});
  Box(&table, "Apron", {top.x - 0.12f, 0.1f, top.y - 0.12f}, p.trim, {0.0f, kTop - 0.1f, 0.0f});
  for (int i = 0; i < 4; ++i) {
    const float x = (i % 2 ? 1.0f : -1.0f) * (top.x * 0.5f - 0.08f);
    const float z = (i / 2 ? 1.0f : -1.0f) * (top.y * 0.5f - 0.08f);
    Solid(&table, "Leg", Primitives::Cylinder(0.03f, kTop - 0.05f, 12), p.trim, {x, (kTop - 0.05f) * 0.5f, z});
  }

  // The book, closed, at an angle on the near side of the table.
  SceneObject& book = engine::CreateObject("Book", &table);
  book.tag = "Book";
  book.transform().localPosition({-0.2f, kTop, -0.08f});
  book.transform().localEulerAngles({0.0f, -23.0f, 0.0f});
  const Vec3 size{0.24f, 0.05f, 0.32f};
  Box(&book, "Pages", {size.x - 0.012f, size.y - 0.012f, size.z - 0.016f}, p.pages, {0.004f, size.y * 0.5f, 0.0f});
  Box(&book, "Back Cover", {size.x, 0.006f, size.z}, p.cover, {0.0f, 0.003f, 0.0f});
  Box(&book, "Front Cover", {size.x, 0.006f, size.z}, p.cover, {0.0f, size.y - 0.003f, 0.0f});
  Box(&book, "Spine", {0.008f, size.y, size.z}, p.cover, {-size.x * 0.5f, size.y * 0.5f, 0.0f});
  Box(&book, "Title Band", {size.x * 0.55f, 0.002f, 0.03f}, p.gilt, {0.02f, size.y + 0.001f, 0.07f});
  Box(&book, "Number Plate", {0.05f, 0.002f, 0.05f}, p.gilt, {0.02f, size.y + 0.001f, -0.04f});

  // A chair pulled out from the table.
  SceneObject& chair = engine::CreateObject("Chair");
  chair.transform().localPosition({1.45f, 0.0f, 0.0f});
  chair.transform().localEulerAngles({0.0f, -60.0f, 0.0f});
  Box(&chair, "Seat", {0.45f, 0.05f, 0.45f}, p.wood, {0.0f, 0.46f, 0.0f});
  Box(&chair, "Back", {0.45f, 0.5f, 0.04f}, p.wood, {0.0f, 0.75f, 0.21f}, {-6.0f, 0.0f, 0.0f});
  for (int i = 0; i < 4; ++i)
    Box(&chair, "Leg", {0.04f, 0.44f, 0.04f}, p.trim, {(i % 2 ? 0.19f : -0.19f), 0.22f, (i / 2 ? 0.19f : -0.19f)});

  // A dark picture on the west wall and a cold lamp hanging from the ceiling.
  SceneObject& picture =
      Box(nullptr, "Picture Frame", {0.04f, 0.7f, 0.55f}, p.trim, {-kHalfWidth + 0.03f, 1.65f, 0.4f});
  Box(&picture, "Canvas", {0.01f, 0.58f, 0.43f}, Material::Make(Vec4(0.1f, 0.09f, 0.07f, 1.0f)), {0.02f, 0.0f, 0.0f});
  SceneObject& lamp =
      Solid(nullptr, "Lamp Cord", Primitives::Cylinder(0.006f, 0.7f, 6), p.darkness, {0.3f, kHeight - 0.35f, 0.4f});
  Solid(&lamp, "Shade", Primitives::Cylinder(0.2f, 0.16f, 24), p.brass, {0.0f, -0.42f, 0.0f});
  Solid(&lamp, "Bulb", Primitives::Sphere(0.05f, 12, 8), Material::Make(Vec4(0.3f, 0.3f, 0.28f, 1.0f)),
        {0.0f, -0.52f, 0.0f});
}

// The player's eye: a torch and a faint glow around it go wherever the view turns.
void BuildEye() {
  SceneObject& eye = engine::CreateObject("Main Camera");
  eye.tag = "MainCamera";
  eye.transform().localPosition({-0.4f, 1.62f, -1.7f});
  eye.transform().localEulerAngles({12.0f, 16.0f, 0.0f});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = 62.0f;
  camera.backgroundColor = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
  eye.AddComponent<RoomLook>();
  eye.AddComponent<engine::AudioListener>();

  SceneObject& torch = engine::CreateObject("Torch", &eye);
  torch.transform().localPosition({0.18f, -0.25f, 0.1f});
  auto& beam = torch.AddComponent<engine::Light>();
  beam.type = engine::LightType::Spot;
  beam.color = Vec3(1.0f, 0.9f, 0.75f);
  beam.intensity = 2.6f;
  beam.range = 11.0f;
  beam.spotAngle = 58.0f;
  auto& glow = eye.AddComponent<engine::Light>();
  glow.color = Vec3(0.7f, 0.75f, 0.9f);
  glow.intensity = 0.5f;
  glow.range = 5.0f;
}

// The room's own air: a source of its own loops the ambient sound, and the music switch silences it.
void BuildAmbience() {
  SceneObject& air = engine::CreateObject("Ambience");
  air.transform().localPosition({0.0f, 1.5f, 0.0f});
  auto& source = air.AddComponent<engine::AudioSource>();
  source.clip = engine::Assets::Get<engine::AudioClip>("Ambient.wav");
  source.output = engine::Assets::Get<engine::AudioMixerGroup>("Music");
  source.loop = true;
  source.priority = 0;
  air.AddComponent<MusicState>();
}

void BuildHud() {
  engine::Canvas& canvas = engine::UIBuilder::MakeCanvas("HUD");
  engine::Text& line = engine::UIBuilder::MakeText(canvas.sceneObject(), "Objective",
                                                   "The books hold the sums. Answer them, and find a way out.", 26.0f);
  line.color = Vec4(0.9f, 0.86f, 0.76f, 0.9f);
  engine::UIBuilder::Place(line, {0.5f, 0.0f}, {1100, 48}, {0, 44});
}

void Build() {
  Prepare();  // no-op when the background load has painted already
  engine::RenderSettings::ambientLight = Vec3(0.13f, 0.13f, 0.16f);
  engine::RenderSettings::fog = true;
  engine::RenderSettings::fogColor = Vec3(0.0f);
  engine::RenderSettings::fogStartDistance = 2.0f;
  engine::RenderSettings::fogEndDistance = 10.0f;
  engine::RenderSettings::vignette = 0.55f;
  const Palette palette = MakePalette();
  BuildShell(palette);
  BuildDoorway(palette);
  BuildFurniture(palette);
  BuildEye();
  BuildAmbience();
  BuildHud();
  BuildManagers();
}

}  // namespace

engine::SceneDefinition GameScene() { return {.name = "Game", .buildIndex = 1, .prepare = Prepare, .build = Build}; }

}  // namespace app::scenes
