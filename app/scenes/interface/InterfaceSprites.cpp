/*
 * Paints the interface's pictures from signed distance formulas. Small shape functions are joined
 * with std::min and cut with Cut; Paint samples them at pixel centres and blends the layers into
 * an RGBA texture, with Mark and RoundButton as its short forms. Each getter keeps its sprite in a
 * function-local static, so the first call paints and later calls share the result, and a getter
 * called while a worker is painting the same picture waits for it. Blood has a pixel loop of its
 * own, where distances are positive inside.
 */
#include "app/scenes/interface/InterfaceSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/ui/ScreenColors.h"

namespace app::scenes {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using namespace Pelk::ScreenColors;

constexpr int kIconSize = 128;

// Shapes as signed distances in a square from -1 to 1, y up: negative inside.
using MarkShape = std::function<float(Vec2)>;

// Zero on the rim and negative inside, in the units of the square, where 1 is half the picture's
// side.
float Circle(Vec2 p, Vec2 centre, float radius) { return glm::length(p - centre) - radius; }

// `width` is the whole thickness, half to each side of `radius`: 0.89 with 0.05 covers 0.865 to
// 0.915.
float Ring(Vec2 p, Vec2 centre, float radius, float width) {
  return std::abs(Circle(p, centre, radius)) - width * 0.5f;
}

// `half` is the outer half size with the rounding included: with half 0.9 and round 0.18, the
// point 0.9 along the axis gives q.x = 0.18, and 0.18 - 0.18 = 0, right on the edge.
float Box(Vec2 p, Vec2 centre, Vec2 half, float round = 0.0f) {
  const Vec2 q = glm::abs(p - centre) - half + round;
  return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

// A stroke from a to b with round ends.
float Segment(Vec2 p, Vec2 a, Vec2 b, float radius) {
  const Vec2 pa = p - a, ba = b - a;
  // h is the nearest point's place along the stroke, clamped to its ends, which is what rounds
  // them. The ends must differ, or this divides by zero.
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - radius;
}

// A simple polygon, its corners in either winding.
float Polygon(Vec2 p, const std::vector<Vec2>& corners) {
  // Distances stay squared through the loop, so one square root at the end is enough. Needs at
  // least one corner, and neighbouring corners must not coincide.
  float distance = glm::dot(p - corners[0], p - corners[0]);
  float sign = 1.0f;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Vec2 e = corners[j] - corners[i], w = p - corners[i];
    // b runs from the nearest point of this edge to p.
    const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    distance = std::min(distance, glm::dot(b, b));
    // True together, or false together, when this edge crosses the horizontal line through p on
    // one given side of it. Each such crossing flips the sign, so an odd number means inside, in
    // either winding.
    const bool c1 = p.y >= corners[i].y, c2 = p.y<corners[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(distance);
}

// Inside the result means inside the shape and outside the hole, hence the negated hole.
float Cut(float shape, float hole) { return std::max(shape, -hole); }

// The colour's alpha scales the layer's coverage, so a layer can be see-through over the ones
// below it.
struct PaintLayer {
  MarkShape shape;
  Vec4 color;
};

// Paints layers bottom to top, each edge smoothed over one pixel. Clear pixels keep the colour
// of the lowest layer, so filtering never darkens an edge.
std::shared_ptr<engine::Sprite> Paint(std::string name, const std::vector<PaintLayer>& layers, int size = kIconSize) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  // One pixel in the units of the square, which is 2 wide: 2 / 128 = 0.015625.
  const float pixel = 2.0f / static_cast<float>(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Samples the pixel's centre. Rows run from the top while y points up, so row 0 lies near y
      // = 1.
      const Vec2 p{(static_cast<float>(x) + 0.5f) * pixel - 1.0f, 1.0f - (static_cast<float>(y) + 0.5f) * pixel};
      Vec4 out(Vec3(layers.front().color), 0.0f);
      for (const PaintLayer& layer : layers) {
        // Coverage is a half on the edge, full half a pixel inside it and none half a pixel
        // outside it.
        const float a = layer.color.a * std::clamp(0.5f - layer.shape(p) / pixel, 0.0f, 1.0f);
        const float total = a + out.a * (1.0f - a);
        // Blends this layer over the earlier ones with colours not multiplied by alpha, hence the
        // division by the total; at a total of zero the colour is left as it was.
        if (total > 0.0f) out = Vec4((Vec3(layer.color) * a + Vec3(out) * out.a * (1.0f - a)) / total, total);
      }
      const std::size_t at = (static_cast<std::size_t>(y) * size + static_cast<std::size_t>(x)) * 4;
      for (int c = 0; c < 4; ++c)
        rgba[at + c] = static_cast<std::uint8_t>(std::clamp(out[c], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  auto texture = std::make_shared<engine::Texture>(size, size, std::move(rgba));
  texture->wrap = engine::WrapMode::Clamp;
  return engine::Sprite::Of(std::move(texture), std::move(name));
}

// A white shape, for images to tint.
std::shared_ptr<engine::Sprite> Mark(std::string name, MarkShape shape) {
  return Paint(std::move(name), {{shape, kWhite}});
}

// The button's face stops at 0.94, short of the square's border, so its smoothed edge is not
// clipped. The rim's outer side, 0.915, lies within it.
float Disc(Vec2 p) { return Circle(p, {0.0f, 0.0f}, 0.94f); }
float Rim(Vec2 p) { return Ring(p, {0.0f, 0.0f}, 0.89f, 0.05f); }

// A round button: `mark` (drawn in the square from -1 to 1) at the middle of a disc.
std::shared_ptr<engine::Sprite> RoundButton(std::string name, MarkShape mark, Vec4 face = kShade) {
  constexpr float kMarkScale = 0.58f;
  // Dividing the point shrinks the mark, and multiplying the distance back keeps it true to the
  // disc's units. Without the second step the mark's edge would not be smoothed over one pixel.
  MarkShape scaled = [mark](Vec2 p) { return mark(p / kMarkScale) * kMarkScale; };
  return Paint(std::move(name), {{Disc, face}, {Rim, Faded(kPaper, 0.6f)}, {scaled, kPaper}});
}

// A struck-through mark: the icon of a switch that is off.
MarkShape StruckThrough(MarkShape shape) {
  // The mark is cut along a wider stroke than the bar drawn there, 0.17 against 0.07, which leaves
  // a gap of 0.1 on each side so that the bar stays readable in the mark's own colour.
  return [shape](Vec2 p) {
    const float bar = Segment(p, {-0.78f, 0.78f}, {0.78f, -0.78f}, 0.07f);
    return std::min(Cut(shape(p), Segment(p, {-0.78f, 0.78f}, {0.78f, -0.78f}, 0.17f)), bar);
  };
}

float Speaker(Vec2 p) {
  const float body = std::min(Box(p, {-0.66f, 0.0f}, {0.2f, 0.26f}, 0.04f),
                              Polygon(p, {{-0.56f, 0.26f}, {-0.1f, 0.68f}, {-0.1f, -0.68f}, {-0.56f, -0.26f}}));
  // Starts outside, at 1, so the first ring always replaces it. The rings are whole circles here
  // and the wedge below trims them to arcs.
  float waves = 1.0f;
  for (const float radius : {0.42f, 0.8f}) waves = std::min(waves, Ring(p, {-0.14f, 0.0f}, radius, 0.12f));
  // Only the arcs in front of the cone.
  const float front = std::max(0.04f - p.x, std::abs(p.y) - 0.8f * p.x - 0.04f);
  // max keeps the part of the waves within the wedge, and min joins it to the body.
  return std::min(body, std::max(waves, front));
}

// The stems overlap their heads, and the beam's ends meet the outer sides of the stems: -0.21 -
// 0.055 = -0.265 and 0.59 + 0.055 = 0.645. Move these numbers together, or the note shows steps at
// its joints.
float Note(Vec2 p) {
  const float heads = std::min(Circle(p, {-0.38f, -0.5f}, 0.2f), Circle(p, {0.42f, -0.36f}, 0.2f));
  const float stems = std::min(Segment(p, {-0.21f, -0.5f}, {-0.21f, 0.5f}, 0.055f),
                               Segment(p, {0.59f, -0.36f}, {0.59f, 0.64f}, 0.055f));
  const float beam = Polygon(p, {{-0.265f, 0.36f}, {-0.265f, 0.58f}, {0.645f, 0.78f}, {0.645f, 0.56f}});
  return std::min({heads, stems, beam});
}

// Two strokes meet at each tip, 0.3 to the right of x, so the tips lie at 0 and 0.42.
float Chevrons(Vec2 p) {
  float shape = 1.0f;
  for (const float x : {-0.3f, 0.12f})
    shape = std::min(
        {shape, Segment(p, {x, 0.36f}, {x + 0.3f, 0.0f}, 0.085f), Segment(p, {x + 0.3f, 0.0f}, {x, -0.36f}, 0.085f)});
  return shape;
}

float Palm(Vec2 p) {
  constexpr float kSize = 1.45f;  // drawn small below, then made to fill the mark's square
  // The point is divided here and the distance multiplied back at the return, so edges stay one
  // pixel soft at the larger size.
  p /= kSize;
  float hand = Box(p, {0.02f, -0.2f}, {0.3f, 0.3f}, 0.14f);
  constexpr std::array<std::array<float, 2>, 4> kFingers{
      {{-0.21f, 0.36f}, {-0.05f, 0.5f}, {0.11f, 0.46f}, {0.26f, 0.3f}}};
  // Each finger starts at y = -0.05, within the palm's box, which reaches up to 0.1, so the two
  // join without a seam.
  for (const auto& [x, top] : kFingers) hand = std::min(hand, Segment(p, {x, -0.05f}, {x, top}, 0.075f));
  return std::min(hand, Segment(p, {-0.22f, -0.28f}, {-0.46f, 0.02f}, 0.08f)) * kSize;
}

}  // namespace

// The returned sprites can be dropped, because each getter's static keeps its own.
void InterfaceSprites::PaintAll() {
  for (const bool on : {true, false}) {
    Sound(on);
    Music(on);
    Run(on);
  }
  Home();
  Star();
  Hand();
  Book();
  Dot();
  Aim();
  EmptySlot();
  Pad();
  Knob();
  Blood();
}

std::shared_ptr<engine::Sprite> InterfaceSprites::Home() {
  static const auto sprite = RoundButton("Home", [](Vec2 p) {
    const float roof = Polygon(p, {{0.0f, 0.72f}, {-0.78f, 0.02f}, {0.78f, 0.02f}});
    const float walls = Box(p, {0.0f, -0.34f}, {0.52f, 0.38f});
    // The door reaches down to -0.73, just past the walls' foot at -0.72, so no sliver closes it.
    // The walls rise to 0.04, over the roof's lower edge at 0.02, for the same reason.
    return Cut(std::min(roof, walls), Box(p, {0.0f, -0.48f}, {0.14f, 0.25f}));
  });
  return sprite;
}

// The first call paints both faces, whichever is asked for, so a later switch costs no painting.
std::shared_ptr<engine::Sprite> InterfaceSprites::Sound(bool on) {
  static const auto onSprite = RoundButton("Sound on", Speaker);
  static const auto offSprite = RoundButton("Sound off", StruckThrough(Speaker));
  return on ? onSprite : offSprite;
}

std::shared_ptr<engine::Sprite> InterfaceSprites::Music(bool on) {
  static const auto onSprite = RoundButton("Music on", Note);
  static const auto offSprite = RoundButton("Music off", StruckThrough(Note));
  return on ? onSprite : offSprite;
}

std::shared_ptr<engine::Sprite> InterfaceSprites::Star() {
  static const auto sprite = RoundButton("Star", [](Vec2 p) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 10; ++i) {
      // Corner 0 points straight up at 90 degrees and each next one is 36 degrees on, with even
      // corners on the outer radius and odd ones on the inner.
      const float angle = std::numbers::pi_v<float> * (0.5f + 0.2f * static_cast<float>(i));
      const float radius = i % 2 == 0 ? 0.78f : 0.33f;
      // A five-pointed star reaches higher than it does low, 0.78 against about 0.63, so it is
      // moved down a little to look centred.
      corners.push_back(Vec2(std::cos(angle), std::sin(angle)) * radius + Vec2(0.0f, -0.04f));
    }
    return Polygon(p, corners);
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> InterfaceSprites::Run(bool on) {
  static const auto offSprite = RoundButton("Run off", Chevrons);
  // The same mark on another face colour tells on from off.
  static const auto onSprite = RoundButton("Run on", Chevrons, kEmber);
  return on ? onSprite : offSprite;
}

std::shared_ptr<engine::Sprite> InterfaceSprites::Hand() {
  static const auto sprite = RoundButton("Hand", Palm);
  return sprite;
}

std::shared_ptr<engine::Sprite> InterfaceSprites::Book() {
  static const auto sprite = Mark("Book", [](Vec2 p) {
    const float cover = Box(p, {0.0f, 0.0f}, {0.52f, 0.72f}, 0.08f);
    const float spine = Segment(p, {-0.3f, 0.64f}, {-0.3f, -0.64f}, 0.045f);
    // The box straddles the cover's right edge at 0.52 and bites 0.07 into it, leaving the cover
    // to stand out above and below as boards around the pages.
    const float pages = Box(p, {0.52f, 0.0f}, {0.07f, 0.62f});
    return Cut(Cut(cover, spine), pages);
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> InterfaceSprites::Dot() {
  static const auto sprite = Mark("Dot", [](Vec2 p) { return Circle(p, {0.0f, 0.0f}, 0.9f); });
  return sprite;
}

std::shared_ptr<engine::Sprite> InterfaceSprites::Aim() {
  static const auto sprite = Mark("Aim", [](Vec2 p) {
    // A ring from 0.70 to 0.86 around a dot of 0.22, with the space between them clear.
    return std::min(Ring(p, {0.0f, 0.0f}, 0.78f, 0.16f), Circle(p, {0.0f, 0.0f}, 0.22f));
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> InterfaceSprites::EmptySlot() {
  static const auto sprite =
      Paint("Empty slot", {{[](Vec2 p) {
                              return Box(p, {0.0f, 0.0f}, {0.9f, 0.9f}, 0.18f);
                            },
                            kShade},
                           {[](Vec2 p) {
                              return std::abs(Box(p, {0.0f, 0.0f}, {0.86f, 0.86f}, 0.16f)) - 0.03f;
                            },
                            Vec4(1.0f, 1.0f, 1.0f, 0.45f)}});
  return sprite;
}

std::shared_ptr<engine::Sprite> InterfaceSprites::Pad() {
  static const auto sprite = Paint("Pad", {{[](Vec2 p) {
                                              return Circle(p, {0.0f, 0.0f}, 0.96f);
                                            },
                                            Vec4(0.05f, 0.04f, 0.04f, 0.35f)},
                                           {[](Vec2 p) {
                                              // Covers 0.9125 to 0.9475, inside the disc's own
                                              // edge at 0.96.
                                              return Ring(p, {0.0f, 0.0f}, 0.93f, 0.035f);
                                            },
                                            Vec4(1.0f, 1.0f, 1.0f, 0.55f)}});
  return sprite;
}

std::shared_ptr<engine::Sprite> InterfaceSprites::Knob() {
  static const auto sprite = Paint("Knob", {{[](Vec2 p) {
                                               return Circle(p, {0.0f, 0.0f}, 0.92f);
                                             },
                                             kWhite},
                                            {[](Vec2 p) {
                                               // The faint dark ring stays visible when an image
                                               // tints the white disc under it.
                                               return Ring(p, {0.0f, 0.0f}, 0.62f, 0.05f);
                                             },
                                             Vec4(0.0f, 0.0f, 0.0f, 0.2f)}});
  return sprite;
}

std::shared_ptr<engine::Sprite> InterfaceSprites::Blood() {
  constexpr int kWidth = 512, kHeight = 288;
  // Painted again should the pixels be needed once they have gone to the GPU.
  const auto paint = [] {
    // One pixel in fractions of the width, the unit of the runs' places and widths.
    constexpr float kPixel = 1.0f / kWidth;
    // The runs down from the top edge: where across (0..1), how far down, how wide.
    constexpr std::array<std::array<float, 3>, 12> kRuns{{{0.05f, 0.3f, 0.006f},
                                                          {0.12f, 0.2f, 0.004f},
                                                          {0.19f, 0.44f, 0.007f},
                                                          {0.27f, 0.16f, 0.004f},
                                                          {0.35f, 0.27f, 0.005f},
                                                          {0.44f, 0.12f, 0.003f},
                                                          {0.56f, 0.19f, 0.004f},
                                                          {0.63f, 0.38f, 0.006f},
                                                          {0.71f, 0.14f, 0.004f},
                                                          {0.79f, 0.5f, 0.008f},
                                                          {0.87f, 0.24f, 0.005f},
                                                          {0.95f, 0.35f, 0.006f}}};
    // Rises from 0 at `low` to 1 at `high`, flat at both ends, so no visible line marks where the
    // blood begins.
    const auto smooth = [](float low, float high, float x) {
      const float t = std::clamp((x - low) / (high - low), 0.0f, 1.0f);
      return t * t * (3.0f - 2.0f * t);
    };
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        // v grows downwards from the top row, so a run's reach is compared with it directly.
        const float u = (static_cast<float>(x) + 0.5f) / kWidth, v = (static_cast<float>(y) + 0.5f) / kHeight;
        // A ragged oval edge: the wobble keeps it from reading as a plain vignette.
        const Vec2 centred((u - 0.5f) * 1.8f, (v - 0.5f) * 2.0f);
        // The angle jumps from pi to -pi on the left side. The wobble's factors 5, 11 and 29 are
        // whole numbers, so its waves meet there without a seam.
        const float angle = std::atan2(centred.y, centred.x);
        const float ragged = 0.06f * std::sin(5.0f * angle + 1.0f) + 0.04f * std::sin(11.0f * angle + 2.0f) +
                             0.02f * std::sin(29.0f * angle);
        const float edge = glm::length(centred) + ragged;
        // The wobble adds at most 0.12 either way, so this edge leaves everything within 0.6 of
        // the centre clear.
        float blood = smooth(0.72f, 1.02f, edge);
        for (const auto& [across, reach, width] : kRuns) {
          // A run narrows to 55 percent of its width at its tip, for example from 0.008 to 0.0044.
          const float thin = width * (1.0f - 0.45f * std::min(v / reach, 1.0f));
          const float run = v < reach ? thin - std::abs(u - across) : -1.0f;
          // Each run ends in a drop, round on screen although the texture is stretched.
          const float drop = width * 1.7f - glm::length(Vec2(u - across, (v - reach) * kHeight / kWidth));
          // Takes the strongest of edge, run and drop instead of adding them, so overlaps show no
          // darker patch.
          blood = std::max(blood, std::clamp(std::max(run, drop) / kPixel + 0.5f, 0.0f, 1.0f));
        }
        const std::size_t at = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
        // Colour darkens from the inner edge outwards. It is written where alpha is zero too, so
        // filtering blends red with red and not with black.
        const float deep = smooth(0.85f, 1.3f, edge);
        rgba[at] = static_cast<std::uint8_t>(std::lerp(140.0f, 62.0f, deep));
        rgba[at + 1] = static_cast<std::uint8_t>(std::lerp(8.0f, 3.0f, deep));
        rgba[at + 2] = static_cast<std::uint8_t>(std::lerp(8.0f, 5.0f, deep));
        // Alpha stops at 235 of 255, so the scene still shows faintly through the thickest blood.
        rgba[at + 3] = static_cast<std::uint8_t>(blood * 235.0f);
      }
    return rgba;
  };
  static const auto sprite = [&] {
    // `paint` runs once for the pixels and is also handed over to be run again. It captures
    // nothing, so it can outlive this call.
    auto texture = std::make_shared<engine::Texture>(kWidth, kHeight, paint(), engine::PixelFormat::Rgba, paint);
    texture->wrap = engine::WrapMode::Clamp;
    return engine::Sprite::Of(std::move(texture), "Blood");
  }();
  return sprite;
}

}  // namespace app::scenes
