/*
 * Builds the basic solid shapes and a plane and checks their triangles directly, without drawing.
 * The cross product of two edges tells which way a face winds, and it must point away from the
 * middle of a solid, or up for the plane. Bounds are compared as half sizes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Primitives.h"

namespace {

using engine::Mesh;
using engine::Vec3;

struct Shape {
  std::string name;
  std::function<std::shared_ptr<Mesh>()> make;
  Vec3 extents;
};

// Every front face winds along its normals and points away from the centre, so back-face culling
// never hides a face the camera should see.
TEST(PrimitivesTest, FacesWindOutwardAndBoundsMatchTheSize) {
  const Shape shapes[] = {
      {"box",
       [] {
         return engine::Primitives::Box({2, 1, 4});
       },
       {1.0f, 0.5f, 2.0f}},
      {"sphere", [] { return engine::Primitives::Sphere(0.5f); }, {0.5f, 0.5f, 0.5f}},
      {"capsule", [] { return engine::Primitives::Capsule(0.5f, 2.0f); }, {0.5f, 1.0f, 0.5f}},
      {"cylinder", [] { return engine::Primitives::Cylinder(0.5f, 2.0f); }, {0.5f, 1.0f, 0.5f}},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const auto mesh = shape.make();
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    int faces = 0;
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
      const auto& a = mesh->vertices[mesh->indices[i]];
      const Vec3 b = mesh->vertices[mesh->indices[i + 1]].position;
      const Vec3 c = mesh->vertices[mesh->indices[i + 2]].position;
      const Vec3 face = glm::cross(b - a.position, c - a.position);
      // Triangles with two corners at the pole have no area, so their cross product gives no
      // direction to test.
      if (glm::length(face) < 1e-7f) continue;  // the pole rows of round shapes
      const Vec3 centre = (a.position + b + c) / 3.0f;
      // A capsule 2 tall with radius 0.5 has a core from -0.5 to 0.5, and its faces are measured
      // from the nearest point on it: a face at height 0.8 uses 0.5.
      const Vec3 axis = shape.name == "box" ? Vec3(0.0f) : Vec3(0.0f, glm::clamp(centre.y, -0.5f, 0.5f), 0.0f);
      EXPECT_GT(glm::dot(face, centre - (shape.name == "capsule" ? axis : Vec3(0.0f))), 0.0f) << "face " << i / 3;
      ++faces;
    }
    // Guards against a mesh that is empty or all slivers, which would pass the loop untested.
    EXPECT_GT(faces, 0);
    EXPECT_NEAR(glm::length(mesh->bounds().extents - shape.extents), 0.0f, 1e-4f);
  }
}

TEST(PrimitivesTest, APlaneFacesUp) {
  const auto plane = engine::Primitives::Plane({3, 2});
  const auto& v = plane->vertices;
  const auto& i = plane->indices;
  EXPECT_GT(glm::cross(v[i[1]].position - v[i[0]].position, v[i[2]].position - v[i[0]].position).y, 0.0f);
  EXPECT_NEAR(plane->bounds().extents.x, 1.5f, 1e-6f);
}

}  // namespace
