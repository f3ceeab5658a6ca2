/*
 * Paints shapes into a floating-point picture and turns the result into a sprite. Each shape
 * method supplies a signed distance, negative inside and positive outside, and Fill turns it into
 * coverage and blends the colour over what is already there. Call order is therefore layer order:
 * later shapes cover earlier ones. Finish works on a copy of the pixels, so the painter can go on
 * painting afterwards.
 */
#include "app/scenes/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace app::scenes {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// The box is shrunk by the corner radius, measured, then grown back by it, which rounds the
// corners. With half 0.4 and corner 0.1, a point 0.45 to the right of the centre gives q = (0.15,
// -0.3) and a distance of 0.15 - 0.1 = 0.05, just outside.
float RoundedBoxDistance(Vec2 p, Vec2 centre, Vec2 half, float corner) {
  const Vec2 q = glm::abs(p - centre) - half + Vec2(corner);
  return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
}

float SegmentDistance(Vec2 p, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // t is the nearest point's place along the segment, held to 0..1 so the ends come out round. The
  // tiny floor keeps a segment of zero length from dividing by zero; it then measures as a point.
  const float t = std::clamp(glm::dot(p - from, along) / std::max(glm::dot(along, along), 1e-8f), 0.0f, 1.0f);
  return glm::length(p - from - along * t);
}

}  // namespace

SpritePainter::SpritePainter(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), Vec4(0.0f)) {}

template <class Distance>
SpritePainter& SpritePainter::Fill(const Distance& distance, Vec4 colour) {
  // One step serves both axes, so circles stay round in a wide picture: at 200 by 100 pixels, x
  // runs from 0 to 2 while y runs from 0 to 1.
  const float pixel = 1.0f / static_cast<float>(height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Vec2 p((static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel);
      // A pixel-wide ramp across the edge.
      const float cover = std::clamp(0.5f - distance(p) / pixel, 0.0f, 1.0f) * colour.a;
      // Skipping uncovered pixels also keeps alpha above zero in the division below.
      if (cover <= 0.0f) continue;
      Vec4& under = pixels_[static_cast<std::size_t>(y * width_ + x)];
      // Source-over blending with straight alpha. Half coverage over a clear pixel gives alpha 0.5
      // with the full colour; over an opaque one it gives alpha 1 and an even mix of the two
      // colours.
      const float alpha = cover + under.a * (1.0f - cover);
      const Vec3 rgb = (Vec3(colour) * cover + Vec3(under) * under.a * (1.0f - cover)) / alpha;
      under = Vec4(rgb, alpha);
    }
  return *this;
}

SpritePainter& SpritePainter::Disc(Vec2 centre, float radius, Vec4 colour) {
  return Fill([&](Vec2 p) { return glm::length(p - centre) - radius; }, colour);
}

SpritePainter& SpritePainter::Ring(Vec2 centre, float radius, float width, Vec4 colour) {
  return Fill([&](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - width * 0.5f; }, colour);
}

SpritePainter& SpritePainter::Box(Vec2 centre, Vec2 half, float corner, Vec4 colour) {
  return Fill([&](Vec2 p) { return RoundedBoxDistance(p, centre, half, corner); }, colour);
}

SpritePainter& SpritePainter::Frame(Vec2 centre, Vec2 half, float corner, float width, Vec4 colour) {
  // The absolute value turns the filled box into a band centred on its edge, so half the width
  // lies outside the given half-size.
  return Fill([&](Vec2 p) { return std::abs(RoundedBoxDistance(p, centre, half, corner)) - width * 0.5f; }, colour);
}

SpritePainter& SpritePainter::Line(Vec2 from, Vec2 to, float width, Vec4 colour) {
  return Fill([&](Vec2 p) { return SegmentDistance(p, from, to) - width * 0.5f; }, colour);
}

std::shared_ptr<engine::Sprite> SpritePainter::Finish(std::string name) const {
  // Clear pixels take the colour of a painted neighbour, so filtering blends no dark fringe in.
  std::vector<Vec4> pixels = pixels_;
  // Reads the untouched original while the copy is written, so a borrowed colour spreads one pixel
  // from the painted area and no further.
  const auto at = [&](int x, int y) -> const Vec4& { return pixels_[static_cast<std::size_t>(y * width_ + x)]; };
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).a > 0.0f) continue;
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_ || at(nx, ny).a <= 0.0f) continue;
        pixels[static_cast<std::size_t>(y * width_ + x)] = Vec4(Vec3(at(nx, ny)), 0.0f);
        break;
      }
    }
  std::vector<std::uint8_t> rgba(pixels.size() * 4);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // The texture's rows run from the top.
      const Vec4& pixel = pixels[static_cast<std::size_t>((height_ - 1 - y) * width_ + x)];
      // Clamped before rounding, so a colour component outside 0..1 cannot wrap around in a byte;
      // 0.5 becomes 128.
      for (int c = 0; c < 4; ++c)
        rgba[static_cast<std::size_t>((y * width_ + x) * 4 + c)] =
            static_cast<std::uint8_t>(std::lround(std::clamp(pixel[c], 0.0f, 1.0f) * 255.0f));
    }
  auto texture = std::make_shared<engine::Texture>(width_, height_, std::move(rgba));
  texture->wrap = engine::WrapMode::Clamp;
  return engine::Sprite::Of(std::move(texture), std::move(name));
}

}  // namespace app::scenes
