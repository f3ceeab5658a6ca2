#pragma once
// The geometry of a collider in its own frame (a box, a sphere or a capsule along Y, centred on
// the origin) and the exact tests the queries run on it.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A rigid placement in the world: where a shape's frame sits.
struct Pose {
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

  Vec3 ToWorld(Vec3 local) const { return position + rotation * local; }
  Vec3 ToLocal(Vec3 world) const { return glm::inverse(rotation) * (world - position); }
  Pose operator*(const Pose& local) const { return {ToWorld(local.position), rotation * local.rotation}; }
};

// Where a ray enters a shape.
struct ShapeHit {
  float distance = 0.0f;
  Vec3 normal{0.0f};
};

struct Shape {
  enum class Kind : std::uint8_t { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  Vec3 halfExtents{0.5f};   // box
  float radius = 0.0f;      // sphere and capsule
  float halfHeight = 0.0f;  // capsule: half the distance between the centres of its two caps

  static Shape Box(Vec3 halfExtents) { return {Kind::Box, halfExtents, 0.0f, 0.0f}; }
  static Shape Sphere(float radius) { return {Kind::Sphere, Vec3(0.0f), radius, 0.0f}; }
  static Shape Capsule(float radius, float halfHeight) { return {Kind::Capsule, Vec3(0.0f), radius, halfHeight}; }

  // The point of the shape nearest to `point` (both local); the point itself when inside.
  Vec3 ClosestPoint(Vec3 point) const;
  // Where a ray with a unit direction enters the shape within maxDistance (local space). A ray
  // that starts inside does not hit.
  std::optional<ShapeHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;
  // Appends the surface placed at `pose` as world triangles, three points each, wound so that
  // the cross product of (b - a) and (c - a) points outward.
  void AppendSurface(const Pose& pose, std::vector<Vec3>& triangles) const;

  bool operator==(const Shape&) const = default;
};

}  // namespace engine
