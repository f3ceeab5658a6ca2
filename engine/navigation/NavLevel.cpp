/*
 * Turns a box into level triangles; resize gives the area to the newly added ones only.
 */
#include "engine/navigation/NavLevel.h"

#include "engine/physics/Shape.h"

namespace engine {

void NavGeometry::AddBox(Vec3 center, Vec3 size, Quat rotation, std::uint8_t area) {
  Shape::Box(size * 0.5f).AppendSurface({center, rotation}, triangles);
  areas.resize(triangles.size() / 3, area);
}

}  // namespace engine
