#include "app/scenes/house/HouseTextures.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace app::scenes {
namespace {

using engine::Vec2;
using engine::Vec3;
constexpr int kSize = 512;

float Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Value noise on a lattice of `cells` per tile side, wrapping so the tile repeats.
float Noise(float u, float v, int cellsX, int cellsY, int seed) {
  const float x = u * static_cast<float>(cellsX), y = v * static_cast<float>(cellsY);
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const auto at = [&](int i, int j) {
    return Hash(((i % cellsX) + cellsX) % cellsX, ((j % cellsY) + cellsY) % cellsY, seed);
  };
  const float sx = fx * fx * (3.0f - 2.0f * fx), sy = fy * fy * (3.0f - 2.0f * fy);
  return std::lerp(std::lerp(at(x0, y0), at(x0 + 1, y0), sx), std::lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx), sy);
}

float Fractal(float u, float v, int cells, int seed, int octaves = 4) {
  float sum = 0.0f, weight = 0.5f, total = 0.0f;
  for (int o = 0; o < octaves; ++o) {
    sum += Noise(u, v, cells << o, cells << o, seed + o) * weight;
    total += weight;
    weight *= 0.5f;
  }
  return sum / total;
}

std::vector<std::uint8_t> Pixels(const std::function<Vec3(float u, float v)>& shade, int size) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  const float side = static_cast<float>(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Vec3 c = glm::clamp(shade((static_cast<float>(x) + 0.5f) / side, (static_cast<float>(y) + 0.5f) / side),
                                Vec3(0.0f), Vec3(1.0f));
      const std::size_t at = (static_cast<std::size_t>(y) * size + static_cast<std::size_t>(x)) * 4;
      rgba[at] = static_cast<std::uint8_t>(c.r * 255.0f + 0.5f);
      rgba[at + 1] = static_cast<std::uint8_t>(c.g * 255.0f + 0.5f);
      rgba[at + 2] = static_cast<std::uint8_t>(c.b * 255.0f + 0.5f);
      rgba[at + 3] = 255;
    }
  return rgba;
}

// Painted now, and again should the pixels be needed once they have gone to the GPU.
std::shared_ptr<engine::Texture> Paint(std::function<Vec3(float u, float v)> shade, int size = kSize) {
  std::vector<std::uint8_t> pixels = Pixels(shade, size);
  return std::make_shared<engine::Texture>(size, size, std::move(pixels), engine::PixelFormat::Rgba,
                                           [shade = std::move(shade), size] { return Pixels(shade, size); });
}

// Wood grain running along v: long streaks with a few darker rings.
float Grain(float u, float v, int seed) {
  const float streak = Noise(u, v, 48, 3, seed) * 0.6f + Noise(u, v, 96, 6, seed + 7) * 0.4f;
  const float rings = 0.5f + 0.5f * std::sin((u * 40.0f + Noise(u, v, 6, 2, seed + 3) * 6.0f) * 6.2831f);
  return streak * 0.75f + rings * 0.25f;
}

// Age on paper: a soft mottling and a few brown water stains.
Vec3 Aged(Vec3 c, float u, float v, int seed) {
  c *= 0.7f + 0.5f * Fractal(u, v, 3, seed);
  return glm::mix(c, Vec3(0.30f, 0.25f, 0.16f), std::max(0.0f, Fractal(u, v, 2, seed + 20) - 0.55f) * 1.5f);
}

// Where (u, v) falls in a grid of `columns` by `rows` cells: the cell and the place inside it.
struct Cell {
  int column, row;
  float x, y;  // 0..1 across the cell
};
Cell CellAt(float u, float v, int columns, int rows, float rowShift = 0.0f) {
  const float fy = v * static_cast<float>(rows);
  const int row = static_cast<int>(fy);
  const float fx = u * static_cast<float>(columns) + (row % 2 ? rowShift : 0.0f);
  const int column = static_cast<int>(std::floor(fx));
  return {((column % columns) + columns) % columns, row, fx - std::floor(fx), fy - static_cast<float>(row)};
}

}  // namespace

std::shared_ptr<engine::Texture> HouseTextures::Floorboards() {
  return Paint([](float u, float v) {
    constexpr int kBoards = 12;  // boards across the tile, running along v
    const float across = u * kBoards;
    const int board = static_cast<int>(across);
    const float inBoard = across - static_cast<float>(board);
    // Each board has one butt joint, at its own place along the tile.
    const float along = std::fmod(v + Hash(board, 0, 11) + 1.0f, 1.0f);
    const int piece = along < 0.5f ? 0 : 1;
    const float tone = 0.88f + 0.2f * Hash(board, piece, 5);
    const float grain = Grain(u * 0.5f, v, 20 + board * 3 + piece);
    Vec3 wood = Vec3(0.40f, 0.25f, 0.14f) * tone * (0.78f + 0.4f * grain);
    const float seam = std::min(inBoard, 1.0f - inBoard) * kSize / kBoards;
    const float butt = std::abs(along - 0.5f) * kSize;
    if (seam < 1.2f || butt < 1.0f) wood *= 0.4f;
    wood *= 0.85f + 0.3f * Fractal(u, v, 4, 90);  // wear
    return wood;
  });
}

std::shared_ptr<engine::Texture> HouseTextures::Wallpaper() {
  return Paint([](float u, float v) {
    // Faded stripes with a small repeating leaf motif, stained by age.
    const float stripe = std::fmod(u * 8.0f, 1.0f);
    const Vec3 base(0.36f, 0.38f, 0.30f);
    Vec3 c = stripe < 0.12f ? base * 0.8f : base;
    const float mu = std::fmod(u * 8.0f, 1.0f) - 0.56f,
                mv = std::fmod(v * 6.0f + (std::fmod(u * 4.0f, 1.0f) < 0.5f ? 0.5f : 0.0f), 1.0f) - 0.5f;
    const float leaf = std::abs(mu) * 2.2f + std::abs(mv) * 1.4f;
    if (leaf < 0.32f) c = glm::mix(c, Vec3(0.50f, 0.46f, 0.32f), 0.6f * (1.0f - leaf / 0.32f));
    return Aged(c, u, v, 40);
  });
}

std::shared_ptr<engine::Texture> HouseTextures::Panelling() {
  return Paint([](float u, float v) {
    // Two raised panels per metre with a rail above and below.
    const float pu = std::fmod(u * 2.0f, 1.0f);
    const float edge = std::min({pu, 1.0f - pu, v, 1.0f - v});
    Vec3 wood = Vec3(0.26f, 0.15f, 0.08f) * (0.7f + 0.5f * Grain(v, u, 31));
    if (edge < 0.09f)
      wood *= 0.85f;
    else if (edge < 0.11f)
      wood *= 0.5f;
    else if (edge < 0.125f)
      wood *= 1.25f;
    return wood * (0.85f + 0.3f * Fractal(u, v, 4, 70));
  });
}

std::shared_ptr<engine::Texture> HouseTextures::Plaster() {
  return Paint([](float u, float v) {
    const float n = Fractal(u, v, 8, 80);
    Vec3 c = Vec3(0.55f, 0.52f, 0.47f) * (0.8f + 0.3f * n);
    // Hairline cracks: faint, and only where a second noise lets them run.
    const float crack = std::abs(Noise(u, v, 5, 5, 83) - 0.5f);
    if (crack < 0.0025f && Noise(u, v, 3, 3, 85) > 0.6f) c *= 0.8f;
    return c;
  });
}

std::shared_ptr<engine::Texture> HouseTextures::DarkWood() {
  return Paint([](float u, float v) { return Vec3(0.22f, 0.12f, 0.06f) * (0.65f + 0.6f * Grain(u, v, 50)); });
}

std::shared_ptr<engine::Texture> HouseTextures::FloorTiles() {
  return Paint([](float u, float v) {
    // Quarry tiles of 25 cm, black and cream in a checker, worn pale where feet go.
    const Cell tile = CellAt(u, v, 4, 4);
    const bool dark = (tile.column + tile.row) % 2 == 0;
    Vec3 c = dark ? Vec3(0.10f, 0.09f, 0.08f) : Vec3(0.62f, 0.57f, 0.48f);
    c *= 0.9f + 0.2f * Hash(tile.column, tile.row, 7);
    c *= 0.85f + 0.3f * Fractal(u, v, 8, 15);
    const float edge = std::min({tile.x, 1.0f - tile.x, tile.y, 1.0f - tile.y});
    if (edge < 0.025f) c = Vec3(0.22f, 0.2f, 0.17f);
    return c;
  });
}

std::shared_ptr<engine::Texture> HouseTextures::WallTiles() {
  return Paint([](float u, float v) {
    // Glazed bricks, 12.5 by 6.25 cm in running bond, yellowed, with crazing in the glaze.
    const Cell brick = CellAt(u, v, 8, 16, 0.5f);
    Vec3 c = Vec3(0.80f, 0.78f, 0.70f) * (0.92f + 0.12f * Hash(brick.column, brick.row, 3));
    const float edge = std::min(std::min(brick.x, 1.0f - brick.x) * 0.5f, std::min(brick.y, 1.0f - brick.y));
    if (edge < 0.04f) c = Vec3(0.42f, 0.40f, 0.35f);
    if (std::abs(Noise(u, v, 24, 24, 9) - 0.5f) < 0.006f) c *= 0.8f;
    return glm::mix(c, Vec3(0.55f, 0.47f, 0.30f), std::max(0.0f, Fractal(u, v, 3, 12) - 0.5f));
  });
}

std::shared_ptr<engine::Texture> HouseTextures::Damask() {
  return Paint([](float u, float v) {
    // A deep red ground with a darker, mirrored flower in half-drop repeat.
    const Cell cell = CellAt(u, v, 3, 2, 0.5f);
    const float x = std::abs(cell.x - 0.5f) * 2.0f, y = cell.y * 2.0f - 1.0f;
    const float petal = std::abs(std::sin(std::atan2(y, x + 0.15f) * 3.0f)) * 0.35f + 0.25f;
    const float r = std::sqrt(x * x * 1.4f + y * y);
    const float stem = std::abs(x - 0.12f * std::sin(y * 6.0f)) < 0.04f && std::abs(y) < 0.9f ? 1.0f : 0.0f;
    const float motif = std::max(r < petal ? 1.0f : 0.0f, stem);
    Vec3 c = glm::mix(Vec3(0.33f, 0.08f, 0.07f), Vec3(0.2f, 0.045f, 0.05f), motif);
    return Aged(c, u, v, 140);
  });
}

std::shared_ptr<engine::Texture> HouseTextures::Floral() {
  return Paint([](float u, float v) {
    // Faded cream with sprigs of small pink roses and their leaves, in half-drop repeat.
    const Cell cell = CellAt(u, v, 5, 4, 0.5f);
    const Vec2 p(cell.x - 0.5f, cell.y - 0.5f);
    Vec3 c(0.66f, 0.60f, 0.48f);
    const float rose = glm::length(p * Vec2(1.0f, 1.2f));
    const Vec2 leafAt = p - Vec2(0.16f, -0.12f);
    if (glm::length(leafAt * Vec2(1.0f, 2.2f)) < 0.09f) c = Vec3(0.36f, 0.42f, 0.28f);
    if (rose < 0.13f) c = glm::mix(Vec3(0.70f, 0.38f, 0.38f), Vec3(0.52f, 0.22f, 0.25f), rose / 0.13f);
    return Aged(c, u, v, 160);
  });
}

std::shared_ptr<engine::Texture> HouseTextures::ColdPaper() {
  return Paint([](float u, float v) {
    // A cold grey-blue ground with a pale trellis of thin diagonal lines and a dot in each diamond.
    const float a = std::fmod(u * 6.0f + v * 6.0f, 1.0f), b = std::fmod(u * 6.0f - v * 6.0f + 6.0f, 1.0f);
    Vec3 c(0.23f, 0.27f, 0.32f);
    if (std::min({a, 1.0f - a, b, 1.0f - b}) < 0.035f) c = Vec3(0.40f, 0.44f, 0.48f);
    const float dot = glm::length(Vec2(a - 0.5f, b - 0.5f));
    if (dot < 0.08f) c = Vec3(0.18f, 0.22f, 0.27f);
    return c * (0.78f + 0.35f * Fractal(u, v, 3, 180));
  });
}

std::shared_ptr<engine::Texture> HouseTextures::Rug() {
  return Paint([](float u, float v) {
    // A whole rug across the picture: a red field with a dark medallion, a blue border, fringes worn.
    const float x = std::abs(u - 0.5f) * 2.0f, y = std::abs(v - 0.5f) * 2.0f;
    const float edge = std::max(x, y);
    Vec3 c(0.42f, 0.09f, 0.07f);
    if (edge > 0.78f) c = Vec3(0.08f, 0.10f, 0.22f);
    if (edge > 0.80f && edge < 0.83f) c = Vec3(0.62f, 0.50f, 0.30f);
    if (edge > 0.93f) c = Vec3(0.42f, 0.09f, 0.07f);
    const float medallion = x * 0.9f + y * 1.3f;
    if (medallion < 0.45f) c = Vec3(0.10f, 0.12f, 0.25f);
    if (medallion < 0.30f) c = Vec3(0.62f, 0.50f, 0.30f);
    if (medallion < 0.18f) c = Vec3(0.42f, 0.09f, 0.07f);
    if (std::abs(std::sin(x * 40.0f) * std::sin(y * 40.0f)) > 0.9f && edge < 0.78f && medallion > 0.45f) c *= 1.35f;
    return c * (0.7f + 0.45f * Fractal(u, v, 16, 200));
  });
}

std::shared_ptr<engine::Texture> HouseTextures::Weave() {
  return Paint(
      [](float u, float v) {
        // Cloth: threads crossing over and under, pale so a material's colour tints it.
        const float warp = std::sin(u * 6.2831f * 96.0f), weft = std::sin(v * 6.2831f * 96.0f);
        const bool over = (static_cast<int>(u * 96.0f) + static_cast<int>(v * 96.0f)) % 2 == 0;
        const float thread = 0.8f + 0.2f * (over ? warp * warp : weft * weft);
        return Vec3(0.85f) * thread * (0.82f + 0.3f * Fractal(u, v, 6, 220));
      },
      256);
}

}  // namespace app::scenes
