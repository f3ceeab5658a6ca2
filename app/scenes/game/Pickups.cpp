/*
 * Describes the book and the three items as templates and gives them to two spawners along with
 * the house's spawn points. A template is a name and a build function: run on a fresh object, it
 * adds the visible pieces, one box collider and the gameplay component. Meshes and materials are
 * made once, when the template is, and shared by its copies. Models are laid out from an origin at
 * floor level, with y up.
 */
#include "app/scenes/game/Pickups.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/ItemIcons.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/gameplay/Book.h"
#include "game/gameplay/BookManager.h"
#include "game/gameplay/Item.h"
#include "game/gameplay/ItemSpawnManager.h"

namespace app::scenes {
namespace {

using engine::Material;
using engine::Mesh;
using engine::Primitives;
using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;

std::shared_ptr<Material> Surface(Vec4 colour, float smoothness) {
  auto material = Material::Make(colour);
  material->smoothness = smoothness;
  return material;
}

// One visible piece of a model, shared by every copy.
struct Part {
  std::string name;
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  // The placement fields come last and have defaults, so a piece that needs no turn or stretch can
  // leave them out of its list.
  Vec3 position{0.0f};
  Vec3 euler{0.0f};
  Vec3 scale{1.0f};
};

// A template of a pickup: its pieces, a solid box on layer 0 around them for the player's reach,
// and what it does when used.
engine::Template Pickup(std::string name, std::vector<Part> parts, Vec3 reach,
                        std::function<void(SceneObject&)> behaviour) {
  // The pieces are moved into the closure and only read there, so the template can be built from
  // again and again.
  return {.name = std::move(name), .build = [parts = std::move(parts), reach, behaviour](SceneObject& copy) {
            for (const Part& part : parts) {
              SceneObject& piece = engine::CreateObject(part.name, &copy);
              piece.transform().localPosition(part.position);
              piece.transform().localEulerAngles(part.euler);
              piece.transform().localScale(part.scale);
              auto& renderer = piece.AddComponent<engine::MeshRenderer>();
              renderer.mesh = part.mesh;
              renderer.materials = {part.material};
            }
            auto& collider = copy.AddComponent<engine::BoxCollider>();
            collider.size = reach;
            // Raised by half its height so the box stands on the origin instead of sinking through
            // it: a reach 0.1 high is centred at 0.05.
            collider.center = Vec3(0.0f, reach.y * 0.5f, 0.0f);
            // Runs last, when the pieces and the collider are already on the object.
            behaviour(copy);
          }};
}

// A closed book lying flat: red covers, cream pages, a gilt band and plate on the front.
engine::Template BookTemplate() {
  // The parts are derived from this size. The boards are 0.006 thick, filling heights 0 to 0.006
  // and 0.044 to 0.05, and the pages, 0.038 high and centred at 0.025, exactly fill the space
  // between. A change to the board thickness must be matched in the page height and the board
  // offsets.
  const Vec3 size{0.24f, 0.05f, 0.32f};
  const auto cover = Surface({0.42f, 0.08f, 0.07f, 1.0f}, 0.35f);
  const auto pages = Surface({0.86f, 0.81f, 0.68f, 1.0f}, 0.0f);
  const auto gilt = Surface({0.83f, 0.64f, 0.27f, 1.0f}, 0.8f);
  const auto board = Primitives::Box({size.x, 0.006f, size.z});
  return Pickup(
      "Book",
      {
          {"Pages",
           Primitives::Box({size.x - 0.012f, size.y - 0.012f, size.z - 0.016f}),
           pages,
           {0.004f, size.y * 0.5f, 0.0f}},
          {"Back Cover", board, cover, {0.0f, 0.003f, 0.0f}},
          {"Front Cover", board, cover, {0.0f, size.y - 0.003f, 0.0f}},
          {"Spine", Primitives::Box({0.008f, size.y, size.z}), cover, {-size.x * 0.5f, size.y * 0.5f, 0.0f}},
          {"Title Band", Primitives::Box({size.x * 0.55f, 0.002f, 0.03f}), gilt, {0.02f, size.y + 0.001f, 0.07f}},
          {"Number Plate", Primitives::Box({0.05f, 0.002f, 0.05f}), gilt, {0.02f, size.y + 0.001f, -0.04f}},
      },
      {0.28f, 0.1f, 0.36f}, [](SceneObject& copy) { copy.AddComponent<Book>(); });
}

// Gives an item template its behaviour: an Item component carrying this icon. The closure owns a
// share of the sprite, so the icon lives as long as the template does.
std::function<void(SceneObject&)> Collectable(std::shared_ptr<engine::Sprite> icon) {
  return [icon = std::move(icon)](SceneObject& copy) { copy.AddComponent<Item>().data.render = icon; };
}

// An old iron-and-brass door key lying flat.
engine::Template KeyTemplate() {
  const auto brass = Surface({0.7f, 0.55f, 0.3f, 1.0f}, 0.7f);
  const auto bit = Primitives::Box({0.016f, 0.01f, 0.034f});
  // The shaft runs from -0.04 to 0.08 and the bow ends at -0.03, so they overlap by 0.01 and no
  // gap shows. Both bits reach out to the same side of the shaft, the second slightly less far.
  return Pickup("Key",
                {
                    {"Bow", Primitives::Cylinder(0.035f, 0.01f, 16), brass, {-0.065f, 0.005f, 0.0f}},
                    {"Shaft", Primitives::Box({0.12f, 0.01f, 0.014f}), brass, {0.02f, 0.005f, 0.0f}},
                    {"Bit", bit, brass, {0.07f, 0.005f, 0.017f}},
                    {"Second Bit", bit, brass, {0.045f, 0.005f, 0.014f}},
                },
                {0.22f, 0.08f, 0.1f}, Collectable(ItemIcons::Key()));
}

// A cartridge fuse on its side: a porcelain body between two steel caps.
engine::Template FuseTemplate() {
  const auto porcelain = Surface({0.9f, 0.88f, 0.82f, 1.0f}, 0.5f);
  const auto steel = Surface({0.62f, 0.64f, 0.66f, 1.0f}, 0.8f);
  const auto band = Surface({0.78f, 0.36f, 0.16f, 1.0f}, 0.2f);
  const auto cap = Primitives::Cylinder(0.026f, 0.02f, 16);
  // Cylinders stand along y; a quarter turn about z lays them along x.
  const Vec3 sideways{0.0f, 0.0f, 90.0f};
  // The centre height equals the cap radius, 0.026, so the fuse rests on its caps with the thinner
  // body just clear of the floor. The band's radius is 0.0005 more than the body's, which keeps
  // the two surfaces from coinciding and flickering.
  return Pickup("Fuse",
                {
                    {"Body", Primitives::Cylinder(0.022f, 0.09f, 16), porcelain, {0.0f, 0.026f, 0.0f}, sideways},
                    {"Band", Primitives::Cylinder(0.0225f, 0.012f, 16), band, {0.0f, 0.026f, 0.0f}, sideways},
                    {"Cap", cap, steel, {-0.05f, 0.026f, 0.0f}, sideways},
                    {"Second Cap", cap, steel, {0.05f, 0.026f, 0.0f}, sideways},
                },
                {0.16f, 0.08f, 0.08f}, Collectable(ItemIcons::Fuse()));
}

// A lit candle in a brass dish; its flame gives no light, only shows.
engine::Template CandleTemplate() {
  const auto brass = Surface({0.7f, 0.55f, 0.3f, 1.0f}, 0.7f);
  const auto wax = Surface({0.93f, 0.89f, 0.76f, 1.0f}, 0.2f);
  const auto wick = Surface({0.1f, 0.08f, 0.07f, 1.0f}, 0.0f);
  auto flame = Surface({1.0f, 0.62f, 0.2f, 1.0f}, 0.0f);
  // Unlit, the flame keeps its full colour in a dark room instead of being shaded like the wax.
  flame->lit = false;
  // The pieces are stacked by hand: dish to 0.012, wax to 0.152, wick to 0.164. The flame is
  // stretched 1.8 times in height, so it spans about 0.154 to 0.198, wrapping the wick and staying
  // within the 0.2 high reach box.
  return Pickup(
      "Candle",
      {
          {"Dish", Primitives::Cylinder(0.05f, 0.012f, 20), brass, {0.0f, 0.006f, 0.0f}},
          {"Wax", Primitives::Cylinder(0.022f, 0.14f, 16), wax, {0.0f, 0.082f, 0.0f}},
          {"Wick", Primitives::Cylinder(0.002f, 0.012f, 6), wick, {0.0f, 0.158f, 0.0f}},
          {"Flame", Primitives::Sphere(0.012f, 10, 8), flame, {0.0f, 0.176f, 0.0f}, Vec3(0.0f), {1.0f, 1.8f, 1.0f}},
      },
      {0.1f, 0.2f, 0.1f}, Collectable(ItemIcons::Candle()));
}

}  // namespace

// Works from the points already collected in the house, so the house has to be built first. Books
// and items draw on separate lists of points.
void BuildPickups(const House& house) {
  auto& books = engine::CreateObject("Book Manager").AddComponent<BookManager>();
  books.book = BookTemplate();
  books.spawnPoints = house.bookPoints;
  auto& items = engine::CreateObject("Item Spawn Manager").AddComponent<ItemSpawnManager>();
  // Making these templates also requests their icons, so the item pictures are painted here at the
  // latest, not when a slot first shows one.
  items.items = {KeyTemplate(), FuseTemplate(), CandleTemplate()};
  items.spawnPoints = house.itemPoints;
}

}  // namespace app::scenes
