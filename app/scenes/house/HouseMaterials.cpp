/*
 * Makes render materials from a fixed table of recipes, looked up by name. Get finds the recipe,
 * makes its material on the first request and hands out that same object from then on, so a change
 * to it shows wherever the name is in use. Textures are kept apart, by the function that paints
 * them, so recipes that differ only in tint, smoothness or scale share one picture. Looking up
 * names reads just the constant table and needs no lock.
 */
#include "app/scenes/house/HouseMaterials.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "app/scenes/house/HouseTextures.h"

namespace app::scenes {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using Painter = std::shared_ptr<engine::Texture> (*)();

// The table fills this by position, so the order of the fields matters, and fields left off at the
// end keep their defaults. A scale of 0.5 spreads one picture over 2 m.
struct Recipe {
  std::string_view name;
  Painter texture;  // nullptr: plain colour
  Vec4 color{1.0f};
  float smoothness = 0.2f;
  float scale = 1.0f;  // repeats per metre
};

// A colour above 1 lightens a dark picture (the shader squares it on the way in).
const Recipe kRecipes[] = {
    {"Floorboards", HouseTextures::Floorboards, Vec4(1.0f), 0.35f, 0.5f},
    {"Greyboards", HouseTextures::Floorboards, Vec4(0.62f, 0.7f, 0.85f, 1.0f), 0.3f, 0.5f},
    {"FloorTiles", HouseTextures::FloorTiles, Vec4(1.0f), 0.5f},
    {"Wallpaper", HouseTextures::Wallpaper, Vec4(1.0f), 0.05f},
    {"Damask", HouseTextures::Damask, Vec4(1.0f), 0.08f},
    {"Floral", HouseTextures::Floral, Vec4(1.0f), 0.05f},
    {"ColdPaper", HouseTextures::ColdPaper, Vec4(1.0f), 0.05f},
    {"Panelling", HouseTextures::Panelling, Vec4(1.0f), 0.3f},
    {"WallTiles", HouseTextures::WallTiles, Vec4(1.0f), 0.6f},
    {"Plaster", HouseTextures::Plaster, Vec4(0.9f, 0.88f, 0.85f, 1.0f), 0.0f},
    {"Distemper", HouseTextures::Plaster, Vec4(0.74f, 0.8f, 0.7f, 1.0f), 0.0f},
    {"DarkWood", HouseTextures::DarkWood, Vec4(1.0f), 0.45f},
    {"Trim", HouseTextures::DarkWood, Vec4(0.8f, 0.75f, 0.7f, 1.0f), 0.3f},
    {"Oak", HouseTextures::DarkWood, Vec4(1.8f, 1.55f, 1.3f, 1.0f), 0.35f},
    {"Painted", nullptr, Vec4(0.42f, 0.45f, 0.38f, 1.0f), 0.3f},
    {"Rug", HouseTextures::Rug, Vec4(1.0f), 0.0f},
    {"Velvet", HouseTextures::Weave, Vec4(0.5f, 0.1f, 0.12f, 1.0f), 0.15f, 2.0f},
    {"Tweed", HouseTextures::Weave, Vec4(0.34f, 0.36f, 0.25f, 1.0f), 0.05f, 2.0f},
    {"Linen", HouseTextures::Weave, Vec4(0.88f, 0.85f, 0.77f, 1.0f), 0.05f, 2.0f},
    {"Blanket", HouseTextures::Weave, Vec4(0.36f, 0.22f, 0.2f, 1.0f), 0.0f, 2.0f},
    {"Sacking", HouseTextures::Weave, Vec4(0.5f, 0.42f, 0.3f, 1.0f), 0.0f, 2.0f},
    {"Porcelain", nullptr, Vec4(0.84f, 0.84f, 0.8f, 1.0f), 0.85f},
    {"Iron", nullptr, Vec4(0.1f, 0.1f, 0.11f, 1.0f), 0.55f},
    {"Brass", nullptr, Vec4(0.7f, 0.55f, 0.3f, 1.0f), 0.7f},
    {"Glass", nullptr, Vec4(0.28f, 0.33f, 0.34f, 1.0f), 0.95f},
    {"Soot", nullptr, Vec4(0.03f, 0.03f, 0.03f, 1.0f), 0.0f},
    {"Pages", nullptr, Vec4(0.86f, 0.81f, 0.68f, 1.0f), 0.0f},
    {"Canvas", nullptr, Vec4(0.12f, 0.1f, 0.08f, 1.0f), 0.1f},
    {"BookRed", nullptr, Vec4(0.42f, 0.08f, 0.07f, 1.0f), 0.35f},
    {"BookGreen", nullptr, Vec4(0.1f, 0.24f, 0.14f, 1.0f), 0.35f},
    {"BookBlue", nullptr, Vec4(0.1f, 0.13f, 0.3f, 1.0f), 0.35f},
    {"BookBrown", nullptr, Vec4(0.36f, 0.22f, 0.1f, 1.0f), 0.35f},
    {"Earthenware", nullptr, Vec4(0.55f, 0.36f, 0.22f, 1.0f), 0.3f},
};

// Exact match, case included. The pointer leads into the static table and stays valid.
const Recipe* FindRecipe(std::string_view name) {
  for (const Recipe& recipe : kRecipes)
    if (recipe.name == name) return &recipe;
  return nullptr;
}

}  // namespace

// Makes nothing, so a name can be tested without painting a texture or catching Get's exception.
bool HouseMaterials::Known(std::string_view name) { return FindRecipe(name) != nullptr; }

// In table order; the views point at literals and do not expire.
std::vector<std::string_view> HouseMaterials::Names() {
  std::vector<std::string_view> names;
  for (const Recipe& recipe : kRecipes) names.push_back(recipe.name);
  return names;
}

std::shared_ptr<engine::Material> HouseMaterials::Get(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string_view, std::shared_ptr<engine::Material>> made;
  static std::map<Painter, std::shared_ptr<engine::Texture>> painted;
  const Recipe* recipe = FindRecipe(name);
  // Thrown before the maps are touched, so an unknown name leaves no empty entry behind.
  if (!recipe) throw std::out_of_range("the house has no material '" + std::string(name) + "'");
  std::lock_guard lock(mutex);
  // Keyed by the recipe's own name, not the caller's: the map stores views, and the caller's
  // characters may be gone after the call.
  auto& material = made[recipe->name];
  if (!material) {
    std::shared_ptr<engine::Texture> texture;
    if (recipe->texture) {
      // Floorboards and Greyboards name the same painter, so the second of them finds the picture
      // already made.
      auto& picture = painted[recipe->texture];
      // Painted under the lock, so other threads wait even for other names. If painting throws,
      // both slots stay empty and a later call tries again.
      if (!picture) picture = recipe->texture();
      texture = picture;
    }
    material = engine::Material::Make(recipe->color, std::move(texture));
    material->name = std::string(recipe->name);
    material->smoothness = recipe->smoothness;
    material->mainTextureScale = Vec2(recipe->scale);
  }
  return material;
}

}  // namespace app::scenes
