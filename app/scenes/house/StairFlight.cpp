#include "app/scenes/house/StairFlight.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/navigation/NavMesh.h"

namespace app::scenes {
namespace {

using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using Box = HouseLayout::Box;

constexpr float kRampThickness = 0.5f;  // deep enough that the blocks below always meet it
constexpr float kRailHeight = 0.9f;     // above the ramp's line
constexpr float kGuardHeight = 1.0f;    // of the bodies that keep people on the stair and out of the well
constexpr float kBaluster = 0.03f;
constexpr float kBalusterGap = 0.15f;
constexpr float kRunnerMargin = 0.18f;  // bare wood beside the runner, each side
constexpr int kEaseSegments = 4;
// How far a walker falls per square metre of way off an edge: g / (2 v²).
constexpr float kEase = 9.81f / (StairFlight::kEaseSpeed * StairFlight::kEaseSpeed);

void Panel(HouseLayout& out, int room, Vec3 centre, Vec3 size, std::string_view material, Quat rotation) {
  out.panels.push_back({room, Box{centre, size}, material, rotation});
}

void Solid(HouseLayout& out, std::string name, int room, Vec3 centre, Vec3 size, Quat rotation, int navigation) {
  out.bodies.push_back({std::move(name), room, engine::Pose{centre, rotation}, {Box{Vec3(0.0f), size}}, navigation});
}

// A balustrade on a floor along a straight line: a handrail and a base rail on balusters, newels
// at both ends, and one body that stops whoever leans on it.
void Balustrade(HouseLayout& out, int room, Vec3 from, Vec3 to) {
  const Vec3 way = to - from;
  const float length = glm::length(way);
  const Quat facing = engine::EulerToQuat({0.0f, glm::degrees(std::atan2(way.x, way.z)), 0.0f});
  const Vec3 middle = (from + to) * 0.5f;
  const Vec3 up(0.0f, 1.0f, 0.0f);
  Panel(out, room, middle + up * 0.95f, {0.07f, 0.06f, length}, "DarkWood", facing);
  Panel(out, room, middle + up * 0.03f, {0.07f, 0.06f, length}, "DarkWood", facing);
  const int balusters = std::max(1, static_cast<int>(length / kBalusterGap));
  for (int i = 1; i < balusters; ++i)
    Panel(out, room, from + way * (static_cast<float>(i) / static_cast<float>(balusters)) + up * 0.49f,
          {kBaluster, 0.86f, kBaluster}, "Trim", facing);
  for (const Vec3 end : {from, to}) Panel(out, room, end + up * 0.575f, {0.1f, 1.15f, 0.1f}, "DarkWood", facing);
  Solid(out, "Balustrade", room, middle + up * (kGuardHeight * 0.5f), {0.06f, kGuardHeight, length}, facing,
        engine::NavMesh::kNotWalkable);
}

}  // namespace

StairFlight::StairFlight(Vec2 foot, float direction, float run, float rise, float width, float footLevel)
    : foot_(foot),
      along_(std::round(std::sin(glm::radians(direction))), std::round(std::cos(glm::radians(direction)))),
      direction_(direction),
      run_(run),
      rise_(rise),
      width_(width),
      footLevel_(footLevel) {}

float StairFlight::slope() const { return glm::degrees(std::atan2(rise_, run_)); }

// A straight rise t from the foot, then the fall of a walker, y = rise - kEase (run - s)^2 / 2, met
// where its slope is t: rise = run t - t^2 / (2 kEase).
float StairFlight::RampTangent() const {
  const float room = run_ * run_ - 2.0f * rise_ / kEase;
  return room < 0.0f ? std::numeric_limits<float>::infinity() : (run_ - std::sqrt(room)) * kEase;
}

float StairFlight::steepest() const { return glm::degrees(std::atan(RampTangent())); }

float StairFlight::Ramp(float s) const {
  const float t = RampTangent(), bend = run_ - t / kEase;
  if (s <= bend) return s * t;
  return rise_ - 0.5f * kEase * (run_ - s) * (run_ - s);
}

int StairFlight::risers() const { return std::max(1, static_cast<int>(std::ceil(rise_ / kMaxRiser - 1e-4f))); }

Vec2 StairFlight::min() const {
  const Vec2 a = foot_ - across() * (width_ * 0.5f), b = foot_ + along_ * run_ + across() * (width_ * 0.5f);
  return glm::min(a, b);
}

Vec2 StairFlight::max() const {
  const Vec2 a = foot_ - across() * (width_ * 0.5f), b = foot_ + along_ * run_ + across() * (width_ * 0.5f);
  return glm::max(a, b);
}

Vec3 StairFlight::At(float s, float a, float y) const {
  const Vec2 p = foot_ + along_ * s + across() * a;
  return {p.x, footLevel_ + y, p.y};
}

Quat StairFlight::Facing() const { return engine::EulerToQuat({0.0f, direction_, 0.0f}); }

Quat StairFlight::Climbing() const { return engine::EulerToQuat({-slope(), direction_, 0.0f}); }

void StairFlight::Lay(HouseLayout& out, int room, std::array<bool, 2> open) const {
  const int n = risers();
  const float going = run_ / static_cast<float>(n), riser = rise_ / static_cast<float>(n);
  const float tangent = rise_ / run_;
  const Quat facing = Facing(), climbing = Climbing();

  // Each step a block from the floor; the risers stand half a going from the ramp's line either
  // way, so the ramp meets both floors flush and passes through the middle of every riser.
  for (int i = 0; i < n; ++i) {
    const float s0 = (static_cast<float>(i) + 0.5f) * going;
    const float s1 = i + 1 == n ? run_ : s0 + going;
    const float top = static_cast<float>(i + 1) * riser;
    Panel(out, room, At((s0 + s1) * 0.5f, 0.0f, top * 0.5f), {width_, top, s1 - s0}, "DarkWood", facing);
    const float runner = width_ - 2.0f * kRunnerMargin;
    Panel(out, room, At((s0 + s1) * 0.5f, 0.0f, top + 0.006f), {runner, 0.012f, s1 - s0}, "Rug", facing);
    Panel(out, room, At(s0 - 0.006f, 0.0f, top - riser * 0.5f), {runner, riser, 0.012f}, "Rug", facing);
  }

  // The ramp: its straight rise, then chords of its bend into the floor above.
  const float steep = RampTangent(), bend = run_ - steep / kEase;
  std::vector<float> corners{0.0f, bend};
  for (int i = 1; i <= kEaseSegments; ++i)
    corners.push_back(bend + (run_ - bend) * static_cast<float>(i) / static_cast<float>(kEaseSegments));
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
    const float s0 = corners[i], s1 = corners[i + 1], y0 = Ramp(s0), y1 = Ramp(s1);
    const float pitch = std::atan2(y1 - y0, s1 - s0);
    const Vec3 up = Vec3(-along_.x * std::sin(pitch), std::cos(pitch), -along_.y * std::sin(pitch));
    Solid(out, "Stair", room, At((s0 + s1) * 0.5f, 0.0f, (y0 + y1) * 0.5f) - up * (kRampThickness * 0.5f),
          {width_, kRampThickness, std::hypot(s1 - s0, y1 - y0)},
          engine::EulerToQuat({-glm::degrees(pitch), direction_, 0.0f}), engine::NavMesh::kWalkable);
  }
  // Blocks short enough that each reaches into the ramp above it all along.
  const float block = 0.5f * kRampThickness * std::sqrt(1.0f + steep * steep) / steep;
  for (float a = 0.0f; a < run_ - 1e-3f; a += block) {
    const float b = std::min(a + block, run_), top = Ramp(a) - 0.05f;
    if (top > 0.05f)
      Solid(out, "Under Stair", room, At((a + b) * 0.5f, 0.0f, top * 0.5f), {width_, top, b - a}, facing,
            engine::NavMesh::kNotWalkable);
  }

  const float length = std::hypot(run_, rise_);
  for (int side = 0; side < 2; ++side) {
    if (!open[static_cast<std::size_t>(side)]) continue;
    const float a = (side == 0 ? -1.0f : 1.0f) * (width_ * 0.5f - 0.05f);
    Panel(out, room, At(run_ * 0.5f, a, rise_ * 0.5f + kRailHeight), {0.06f, 0.06f, length}, "DarkWood", climbing);
    for (int i = 0; i < n; ++i) {
      const float s = (static_cast<float>(i) + 1.0f) * going,
                  floor = std::min(rise_, (static_cast<float>(i) + 1.0f) * riser);
      const float rail = s * tangent + kRailHeight - 0.03f;
      Panel(out, room, At(s, a, (floor + rail) * 0.5f), {kBaluster, rail - floor, kBaluster}, "Trim", facing);
    }
    Panel(out, room, At(going * 0.25f, a, 0.55f), {0.1f, 1.1f, 0.1f}, "DarkWood", facing);
    // Standing on the ramp's straight rise, its foot end kept upright over the floor so that nobody
    // walking past the stair meets it; over the bend the balustrade above takes over.
    const float rise = std::atan(steep);
    const Vec3 normal = Vec3(-along_.x * std::sin(rise), std::cos(rise), -along_.y * std::sin(rise));
    const float from = kGuardHeight * std::sin(rise), middle = (from + bend) * 0.5f;
    const float outside = (side == 0 ? -1.0f : 1.0f) * (width_ * 0.5f + 0.03f);
    Solid(out, "Stair Rail", room, At(middle, outside, middle * steep) + normal * (kGuardHeight * 0.5f),
          {0.06f, kGuardHeight, (bend - from) / std::cos(rise)},
          engine::EulerToQuat({-glm::degrees(rise), direction_, 0.0f}), engine::NavMesh::kNotWalkable);
  }
}

void StairFlight::LayWell(HouseLayout& out, int room, float ceiling, std::array<bool, 3> guarded) const {
  const Quat facing = Facing();
  const float w = width_ * 0.5f, below = ceiling - footLevel_, depth = rise_ - below;
  // The edges of the floor between the ceiling below and the floor above.
  for (const float a : {-w + 0.01f, w - 0.01f})
    Panel(out, room, At(run_ * 0.5f, a, below + depth * 0.5f), {0.02f, depth, run_}, "Plaster", facing);
  Panel(out, room, At(0.01f, 0.0f, below + depth * 0.5f), {width_, depth, 0.02f}, "Plaster", facing);

  const float outside = 0.03f;
  if (guarded[0]) Balustrade(out, room, At(0.0f, -w - outside, rise_), At(run_, -w - outside, rise_));
  if (guarded[1]) Balustrade(out, room, At(0.0f, w + outside, rise_), At(run_, w + outside, rise_));
  if (guarded[2]) Balustrade(out, room, At(-outside, -w - outside, rise_), At(-outside, w + outside, rise_));
}

}  // namespace app::scenes
