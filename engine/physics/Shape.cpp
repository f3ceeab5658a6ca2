/*
 * Answers closest-point and ray queries exactly, and emits triangle surfaces, for boxes, spheres
 * and capsules centred on their own origin. The public methods switch on the kind and leave most
 * of the work to the helpers above them. Queries stay in local space; only the surface path
 * applies a pose. Ray distances are true lengths only for a unit direction, and EnterSphere
 * depends on that by leaving out the quadratic's leading term.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Entry distance of a ray from outside a sphere at `centre`.
std::optional<float> EnterSphere(Vec3 origin, Vec3 direction, Vec3 centre, float radius) {
  const Vec3 offset = origin - centre;
  // Half the usual linear coefficient, so the factors of 2 and 4 drop out. From (0, 0, -5) along
  // +Z at a unit sphere on the origin, b = -5, c = 24 and the discriminant is 1, giving t = 5 - 1
  // = 4.
  const float b = glm::dot(offset, direction);
  const float c = glm::dot(offset, offset) - radius * radius;
  const float discriminant = b * b - c;
  // c is zero or less when the ray starts on or in the sphere, which counts as no hit.
  if (c <= 0.0f || discriminant < 0.0f) return std::nullopt;
  const float t = -b - std::sqrt(discriminant);
  if (t < 0.0f) return std::nullopt;
  return t;
}

// Intersects the spans the ray spends between each pair of opposite faces: the latest entry and
// the earliest exit bound the part inside. With half extents of 1, a ray from x = -3 along +X has
// the X span 2 to 4, so it enters at 2 with normal -X.
std::optional<ShapeHit> RaycastBox(Vec3 h, Vec3 origin, Vec3 direction) {
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces would divide by almost zero. It either runs between them, so
    // this axis sets no limit, or misses the box altogether.
    if (std::abs(direction[i]) < 1e-12f) {
      if (std::abs(origin[i]) > h[i]) return std::nullopt;
      continue;
    }
    const float inverse = 1.0f / direction[i];
    float t0 = (-h[i] - origin[i]) * inverse;
    float t1 = (h[i] - origin[i]) * inverse;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      enterAxis = i;
    }
    exit = std::min(exit, t1);
    if (enter > exit) return std::nullopt;
  }
  // A negative entry means the ray starts inside or the box lies behind it.
  if (enterAxis < 0 || enter < 0.0f) return std::nullopt;
  Vec3 normal(0.0f);
  normal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
  return ShapeHit{enter, normal};
}

std::optional<ShapeHit> RaycastCapsule(float r, float h, Vec3 origin, Vec3 direction) {
  std::optional<ShapeHit> best;
  const auto keep = [&](float t, Vec3 normal) {
    if (!best || t < best->distance) best = ShapeHit{t, normal};
  };
  // The wall is solved as an endless cylinder in XZ, where the direction is no longer of unit
  // length, so a must stay in the formula. When a is near zero the ray runs along Y and can only
  // enter through a cap.
  const float a = direction.x * direction.x + direction.z * direction.z;
  if (a > 1e-12f) {
    const float b = origin.x * direction.x + origin.z * direction.z;
    const float c = origin.x * origin.x + origin.z * origin.z - r * r;
    const float discriminant = b * b - a * c;
    if (discriminant >= 0.0f) {
      const float t = (-b - std::sqrt(discriminant)) / a;
      const Vec3 p = origin + direction * t;
      if (t >= 0.0f && std::abs(p.y) <= h) keep(t, glm::normalize(Vec3(p.x, 0.0f, p.z)));
    }
  }
  for (const float side : {1.0f, -1.0f}) {
    const Vec3 centre(0.0f, side * h, 0.0f);
    if (const auto t = EnterSphere(origin, direction, centre, r)) {
      const Vec3 p = origin + direction * *t;
      // Only the outer half of each cap's sphere is surface; the inner half is buried in the
      // capsule.
      if (side * (p.y - centre.y) >= 0.0f) keep(*t, (p - centre) / r);
    }
  }
  return best;
}

// Appends a triangle turned so that its normal points away from `inside`; slivers are skipped.
void AddTriangle(std::vector<Vec3>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 inside) {
  const Vec3 normal = glm::cross(b - a, c - a);
  if (glm::dot(normal, normal) < 1e-12f) return;
  // Swapping two corners reverses the winding, so callers may pass them in either order as long as
  // `inside` is within the convex solid.
  if (glm::dot(normal, (a + b + c) / 3.0f - inside) < 0.0f) std::swap(b, c);
  out.insert(out.end(), {a, b, c});
}

void AppendBox(Vec3 h, const Pose& pose, std::vector<Vec3>& out) {
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    for (const float side : {-1.0f, 1.0f}) {
      const auto corner = [&](float su, float sv) {
        Vec3 p(0.0f);
        p[axis] = side * h[axis];
        p[u] = su * h[u];
        p[v] = sv * h[v];
        return pose.ToWorld(p);
      };
      const Vec3 p00 = corner(-1, -1), p10 = corner(1, -1), p11 = corner(1, 1), p01 = corner(-1, 1);
      AddTriangle(out, p00, p10, p11, pose.position);
      AddTriangle(out, p00, p11, p01, pose.position);
    }
  }
}

// A coarse latitude-longitude mesh; the two hemispheres are pulled apart by halfHeight.
void AppendRound(float r, float h, const Pose& pose, std::vector<Vec3>& out) {
  constexpr int kSegments = 8;
  constexpr int kRingsPerHalf = 3;
  constexpr float kPi = 3.14159265358979f;
  std::vector<std::pair<float, float>> rings;  // (height, ring radius)
  for (int half = 0; half < 2; ++half)
    for (int i = 0; i <= kRingsPerHalf; ++i) {
      // Each half climbs 90 degrees in steps of 30, so both contribute an equator ring, at -h and
      // h. The band between those two is the capsule's wall; for a sphere it has no height and
      // AddTriangle drops it, as it does the collapsed triangles at the poles.
      const float angle = (half == 0 ? -0.5f : 0.0f) * kPi + 0.5f * kPi * static_cast<float>(i) / kRingsPerHalf;
      rings.emplace_back(r * std::sin(angle) + (half == 0 ? -h : h), r * std::cos(angle));
    }
  const auto point = [&](std::size_t ring, int segment) {
    const float angle = 2.0f * kPi * static_cast<float>(segment) / kSegments;
    return pose.ToWorld(
        Vec3(rings[ring].second * std::cos(angle), rings[ring].first, rings[ring].second * std::sin(angle)));
  };
  for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring)
    for (int s = 0; s < kSegments; ++s) {
      const Vec3 a = point(ring, s), b = point(ring, s + 1), c = point(ring + 1, s + 1), d = point(ring + 1, s);
      AddTriangle(out, a, b, c, pose.position);
      AddTriangle(out, a, c, d, pose.position);
    }
}

}  // namespace

Vec3 Shape::ClosestPoint(Vec3 point) const {
  switch (kind) {
    case Kind::Box: return glm::clamp(point, -halfExtents, halfExtents);
    case Kind::Sphere:
    case Kind::Capsule: {
      const float h = kind == Kind::Capsule ? halfHeight : 0.0f;
      const Vec3 axis(0.0f, std::clamp(point.y, -h, h), 0.0f);
      const Vec3 offset = point - axis;
      const float distance = glm::length(offset);
      // A point inside comes back unchanged, bit for bit, which the capsule case of Raycast uses
      // as its inside test.
      return distance <= radius ? point : axis + offset * (radius / distance);
    }
  }
  return point;
}

std::optional<ShapeHit> Shape::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
  std::optional<ShapeHit> hit;
  switch (kind) {
    case Kind::Box: hit = RaycastBox(halfExtents, origin, direction); break;
    case Kind::Sphere:
      if (const auto t = EnterSphere(origin, direction, Vec3(0.0f), radius))
        hit = ShapeHit{*t, (origin + direction * *t) / radius};
      break;
    case Kind::Capsule:
      if (ClosestPoint(origin) != origin) hit = RaycastCapsule(radius, halfHeight, origin, direction);
      break;
  }
  if (hit && hit->distance > maxDistance) return std::nullopt;
  return hit;
}

void Shape::AppendSurface(const Pose& pose, std::vector<Vec3>& triangles) const {
  if (kind == Kind::Box)
    AppendBox(halfExtents, pose, triangles);
  else
    AppendRound(radius, kind == Kind::Capsule ? halfHeight : 0.0f, pose, triangles);
}

}  // namespace engine
