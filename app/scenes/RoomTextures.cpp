/*
 * Paints each surface pixel by pixel from formulas over u and v, which run from 0 to 1 across the
 * tile. A hash gives fixed pseudo-random values at lattice points, Noise blends them smoothly,
 * Fractal and Grain layer that noise, and Paint turns the resulting colours into a texture. Seeds
 * are constants, so a picture comes out the same on every run. Repeats across the tile are whole
 * numbers, which is what lets its opposite edges meet.
 */
#include "app/scenes/RoomTextures.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace app::scenes {
namespace {

using engine::Vec3;
constexpr int kSize = 512;

// Unsigned arithmetic lets the products wrap without undefined behaviour. The low 24 bits, which a
// float holds exactly, are scaled to 0..1 with both ends included.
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
    // The double remainder also wraps negative indices: with 6 cells, 6 becomes 0 and -1 becomes
    // 5.
    return Hash(((i % cellsX) + cellsX) % cellsX, ((j % cellsY) + cellsY) % cellsY, seed);
  };
  // Smoothstep weights have no slope at the lattice points, so cell borders show no creases.
  const float sx = fx * fx * (3.0f - 2.0f * fx), sy = fy * fy * (3.0f - 2.0f * fy);
  return std::lerp(std::lerp(at(x0, y0), at(x0 + 1, y0), sx), std::lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx), sy);
}

// Each octave doubles the cells and halves the weight. Four octaves weigh 0.9375 together, and
// dividing by that total brings the sum back to 0..1.
float Fractal(float u, float v, int cells, int seed, int octaves = 4) {
  float sum = 0.0f, weight = 0.5f, total = 0.0f;
  for (int o = 0; o < octaves; ++o) {
    sum += Noise(u, v, cells << o, cells << o, seed + o) * weight;
    total += weight;
    weight *= 0.5f;
  }
  return sum / total;
}

std::shared_ptr<engine::Texture> Paint(const std::function<Vec3(float u, float v)>& shade) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize) * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Sampling at pixel centres keeps u and v below 1, so u * 12 stays under 12 and a board
      // index never passes 11.
      const Vec3 c = glm::clamp(shade((static_cast<float>(x) + 0.5f) / kSize, (static_cast<float>(y) + 0.5f) / kSize),
                                Vec3(0.0f), Vec3(1.0f));
      const std::size_t at = (static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4;
      // Adding a half rounds to the nearest step; a full 1.0 gives 255.5, which still truncates to
      // 255.
      rgba[at] = static_cast<std::uint8_t>(c.r * 255.0f + 0.5f);
      rgba[at + 1] = static_cast<std::uint8_t>(c.g * 255.0f + 0.5f);
      rgba[at + 2] = static_cast<std::uint8_t>(c.b * 255.0f + 0.5f);
      rgba[at + 3] = 255;
    }
  return std::make_shared<engine::Texture>(kSize, kSize, std::move(rgba));
}

// Wood grain running along v: long streaks with a few darker rings.
float Grain(float u, float v, int seed) {
  const float streak = Noise(u, v, 48, 3, seed) * 0.6f + Noise(u, v, 96, 6, seed + 7) * 0.4f;
  // 40 whole turns of the sine cross the tile, so the rings meet at its edges; the noise shifts
  // them by up to 6 turns.
  const float rings = 0.5f + 0.5f * std::sin((u * 40.0f + Noise(u, v, 6, 2, seed + 3) * 6.0f) * 6.2831f);
  return streak * 0.75f + rings * 0.25f;
}

}  // namespace

std::shared_ptr<engine::Texture> RoomTextures::Floorboards() {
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
    // Distances in pixels: a board is 512 / 12, about 43 wide, and is darkened for 1.2 at either
    // side.
    const float seam = std::min(inBoard, 1.0f - inBoard) * kSize / kBoards;
    const float butt = std::abs(along - 0.5f) * kSize;
    if (seam < 1.2f || butt < 1.0f) wood *= 0.4f;
    wood *= 0.85f + 0.3f * Fractal(u, v, 4, 90);  // wear
    return wood;
  });
}

std::shared_ptr<engine::Texture> RoomTextures::Wallpaper() {
  return Paint([](float u, float v) {
    // Faded stripes with a small repeating leaf motif, stained by age.
    const float stripe = std::fmod(u * 8.0f, 1.0f);
    const Vec3 base(0.36f, 0.38f, 0.30f);
    Vec3 c = stripe < 0.12f ? base * 0.8f : base;
    // The plain part of a stripe runs from 0.12 to 1, so 0.56 is its middle. Every other stripe
    // moves its leaves by half a repeat.
    const float mu = std::fmod(u * 8.0f, 1.0f) - 0.56f,
                mv = std::fmod(v * 6.0f + (std::fmod(u * 4.0f, 1.0f) < 0.5f ? 0.5f : 0.0f), 1.0f) - 0.5f;
    // A diamond: below 0.32 it reaches about 0.15 of a stripe sideways and 0.23 of a repeat up and
    // down.
    const float leaf = std::abs(mu) * 2.2f + std::abs(mv) * 1.4f;
    if (leaf < 0.32f) c = glm::mix(c, Vec3(0.50f, 0.46f, 0.32f), 0.6f * (1.0f - leaf / 0.32f));
    const float stain = Fractal(u, v, 3, 40);
    c *= 0.7f + 0.5f * stain;
    // Only noise above 0.55 stains: 0.75 mixes in 30% of the brown.
    c = glm::mix(c, Vec3(0.30f, 0.25f, 0.16f), std::max(0.0f, Fractal(u, v, 2, 60) - 0.55f) * 1.5f);
    return c;
  });
}

std::shared_ptr<engine::Texture> RoomTextures::Panelling() {
  return Paint([](float u, float v) {
    // Two raised panels per metre with a rail above and below.
    const float pu = std::fmod(u * 2.0f, 1.0f);
    // Sideways the distance counts in panels, upwards in tiles, so 0.09 is about 23 pixels at the
    // sides but 46 above and below.
    const float edge = std::min({pu, 1.0f - pu, v, 1.0f - v});
    // Swapping u and v lays the grain across the tile.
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

std::shared_ptr<engine::Texture> RoomTextures::Plaster() {
  return Paint([](float u, float v) {
    const float n = Fractal(u, v, 8, 80);
    Vec3 c = Vec3(0.55f, 0.52f, 0.47f) * (0.8f + 0.3f * n);
    // Hairline cracks: faint, and only where a second noise lets them run.
    const float crack = std::abs(Noise(u, v, 5, 5, 83) - 0.5f);
    // Points where the noise crosses 0.5 form thin contour lines, and this narrow band around them
    // draws the crack.
    if (crack < 0.0025f && Noise(u, v, 3, 3, 85) > 0.6f) c *= 0.8f;
    return c;
  });
}

std::shared_ptr<engine::Texture> RoomTextures::DarkWood() {
  return Paint([](float u, float v) { return Vec3(0.22f, 0.12f, 0.06f) * (0.65f + 0.6f * Grain(u, v, 50)); });
}

}  // namespace app::scenes
