/*
 * Picks a walkable point by offsetting a centre and snapping the result to the navigation mesh.
 */
#include "framework/core/AI.h"

#include "engine/navigation/NavMesh.h"

namespace Pelk {

engine::Vec3 AI::RandomNavmeshLocation(const engine::SceneObject*, engine::Vec3 center, engine::Vec3 randomDirection,
                                       float radius) {
  constexpr std::uint32_t kFirstArea = 1u;
  // With a unit direction the sample lies a full radius out, so the snapped point can be up to
  // twice the radius from center.
  const engine::Vec3 source = randomDirection * radius + center;
  return engine::NavMesh::NearestPoint(source, radius, kFirstArea).value_or(engine::Vec3(0.0f));
}

}  // namespace Pelk
