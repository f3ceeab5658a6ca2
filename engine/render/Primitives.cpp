/*
 * Builds solids and flat shapes as indexed triangle meshes, starting from an empty Mesh. Grid and
 * Disc append vertices, then Triangle adds indices and picks the winding from normals already
 * stored, so vertices must go in before the triangles that use them. Rectangle and Revolve lay
 * flat faces and turned profiles onto Grid. These helpers append rather than replace, which lets
 * Box and Cylinder join several parts in one mesh. Sphere and Capsule finish with a second pass
 * that corrects pole normals and winding.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

void Triangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // Winds the triangle so that it faces along its first vertex's normal.
  const Vec3 face = glm::cross(mesh.vertices[b].position - mesh.vertices[a].position,
                               mesh.vertices[c].position - mesh.vertices[a].position);
  // A zero-area triangle has a zero cross product and keeps the given order. For the first
  // triangle of Quad the cross product is (0, 0, 1) against a normal of (0, 0, -1), so 0, 1, 2 is
  // stored as 0, 2, 1.
  if (glm::dot(face, mesh.vertices[a].normal) < 0.0f) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A grid of (columns + 1) x (rows + 1) vertices from `at(column, row)`, wound to face outward.
template <class At>
void Grid(Mesh& mesh, int columns, int rows, At&& at) {
  // Indices count from what the mesh already holds, so a second grid in the same mesh points at
  // its own vertices.
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int row = 0; row <= rows; ++row)
    for (int column = 0; column <= columns; ++column) mesh.vertices.push_back(at(column, row));
  const auto stride = static_cast<std::uint32_t>(columns + 1);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      // Vertices lie row by row, so the same column one row on is a stride further. With 2 columns
      // the stride is 3: from base 0, cell (1, 1) has i = 4 and corners 4, 5, 8, 7, in order round
      // the cell.
      const std::uint32_t i = base + static_cast<std::uint32_t>(row) * stride + static_cast<std::uint32_t>(column);
      const std::uint32_t quad[4] = {i, i + 1, i + stride + 1, i + stride};
      // A degenerate pole row gives zero-area triangles; those are harmless and skipped by GL.
      Triangle(mesh, quad[0], quad[1], quad[2]);
      Triangle(mesh, quad[0], quad[2], quad[3]);
    }
}

// A rectangle from `corner` spanned by `u` and `v`, facing `normal`, UVs in world units; split
// into cells no wider than `cell` when it is above 0.
void Rectangle(Mesh& mesh, Vec3 corner, Vec3 u, Vec3 v, Vec3 normal, float cell = 0.0f) {
  const float lu = glm::length(u), lv = glm::length(v);
  const auto count = [cell](float length) {
    // The small allowance keeps rounding from adding a cell when the length is a whole multiple: 3
    // / 1 gives 3 cells, 2.5 / 1 also 3. At least 1 is returned, since the counts are divisors
    // below and a side may have length 0.
    return cell > 0.0f ? std::max(1, static_cast<int>(std::ceil(length / cell - 1e-4f))) : 1;
  };
  const int columns = count(lu), rows = count(lv);
  Grid(mesh, columns, rows, [&](int column, int row) {
    const float a = static_cast<float>(column) / static_cast<float>(columns);
    const float b = static_cast<float>(row) / static_cast<float>(rows);
    // V falls from lv at `corner` to 0 at the far end of `v`, so a side 2 units high runs from 2
    // at the bottom to 0 at the top.
    return Vertex{corner + u * a + v * b, normal, {lu * a, lv * (1.0f - b)}};
  });
}

void Disc(Mesh& mesh, float radius, float y, Vec3 normal, int segments) {
  const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}});
  // One rim vertex more than there are segments: the last closes the circle, so the fan below
  // needs no wrap-around index.
  for (int i = 0; i <= segments; ++i) {
    const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
    const Vec3 p{std::cos(a) * radius, y, std::sin(a) * radius};
    // The rim maps onto a circle within the 0..1 square, whatever the radius.
    mesh.vertices.push_back({p, normal, {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f}});
  }
  for (int i = 0; i < segments; ++i)
    Triangle(mesh, centre, centre + 1 + static_cast<std::uint32_t>(i), centre + 2 + static_cast<std::uint32_t>(i));
}

// A body of revolution about Y through the profile points (radius, height, upward part of the normal).
void Revolve(Mesh& mesh, int segments, int rows, float circumference, auto&& profile) {
  // `rows` counts bands, so the profile is asked for rows 0 to `rows` inclusive. The last column
  // returns to the first one's place with its own u; sharing vertices there would squeeze the
  // whole texture backwards into the last segment.
  Grid(mesh, segments, rows, [&](int column, int row) {
    const float a = kTau * static_cast<float>(column) / static_cast<float>(segments);
    const auto [r, y, ny] = profile(row);
    // The outward part completes a unit normal: ny = 0.6 gives 0.8. The clamp keeps an ny rounded
    // just past 1 from giving the square root of a negative number.
    const float nr = std::sqrt(std::max(0.0f, 1.0f - ny * ny));
    const Vec3 around{std::cos(a), 0.0f, std::sin(a)};
    Vertex vertex;
    vertex.position = around * r + Vec3(0.0f, y, 0.0f);
    vertex.normal = glm::normalize(around * nr + Vec3(0.0f, ny, 0.0f));
    vertex.uv = {circumference * static_cast<float>(column) / static_cast<float>(segments), y};
    return vertex;
  });
}

}  // namespace

std::shared_ptr<Mesh> Primitives::Box(Vec3 size, float cell) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Box";
  const Vec3 h = size * 0.5f;
  const Vec3 x{size.x, 0, 0}, y{0, size.y, 0}, z{0, 0, size.z};
  Rectangle(*mesh, {-h.x, -h.y, -h.z}, x, y, {0, 0, -1}, cell);
  // The sides start at opposite corners and run opposite ways, so that the texture isn't mirrored
  // on any of them. Winding doesn't depend on this, as Triangle settles it from the normal.
  Rectangle(*mesh, {h.x, -h.y, h.z}, -x, y, {0, 0, 1}, cell);
  Rectangle(*mesh, {-h.x, -h.y, h.z}, -z, y, {-1, 0, 0}, cell);
  Rectangle(*mesh, {h.x, -h.y, -h.z}, z, y, {1, 0, 0}, cell);
  Rectangle(*mesh, {-h.x, h.y, -h.z}, x, z, {0, 1, 0}, cell);
  Rectangle(*mesh, {-h.x, -h.y, h.z}, x, -z, {0, -1, 0}, cell);
  return mesh;
}

std::shared_ptr<Mesh> Primitives::Plane(Vec2 size) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Plane";
  Rectangle(*mesh, {-size.x * 0.5f, 0.0f, -size.y * 0.5f}, {size.x, 0, 0}, {0, 0, size.y}, {0, 1, 0});
  return mesh;
}

std::shared_ptr<Mesh> Primitives::Quad() {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Quad";
  const Vec3 normal{0, 0, -1};
  mesh->vertices = {{{-0.5f, -0.5f, 0}, normal, {0, 1}},
                    {{0.5f, -0.5f, 0}, normal, {1, 1}},
                    {{0.5f, 0.5f, 0}, normal, {1, 0}},
                    {{-0.5f, 0.5f, 0}, normal, {0, 0}}};
  Triangle(*mesh, 0, 1, 2);
  Triangle(*mesh, 0, 2, 3);
  return mesh;
}

std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Sphere";
  Revolve(*mesh, segments, rings, kTau * radius, [&](int row) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(row) / static_cast<float>(rings);
    return std::tuple{std::sin(polar) * radius, -std::cos(polar) * radius, -std::cos(polar)};
  });
  // Pole rows have zero radius; their normals point straight along Y.
  for (Vertex& vertex : mesh->vertices)
    if (glm::length(Vec2(vertex.position.x, vertex.position.z)) < 1e-6f)
      vertex.normal = Vec3(0.0f, vertex.position.y > 0 ? 1.0f : -1.0f, 0.0f);
  // Triangles next to a pole may have been wound from a zero-area corner; rewind from the pole.
  for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
    Vertex& a = mesh->vertices[mesh->indices[i]];
    // The sphere is centred on the origin, so a triangle's centroid also serves as its outward
    // direction, with no need of a vertex normal.
    const Vec3 centre =
        (a.position + mesh->vertices[mesh->indices[i + 1]].position + mesh->vertices[mesh->indices[i + 2]].position) /
        3.0f;
    const Vec3 face = glm::cross(mesh->vertices[mesh->indices[i + 1]].position - a.position,
                                 mesh->vertices[mesh->indices[i + 2]].position - a.position);
    if (glm::dot(face, centre) < 0.0f) std::swap(mesh->indices[i + 1], mesh->indices[i + 2]);
  }
  return mesh;
}

std::shared_ptr<Mesh> Primitives::Capsule(float radius, float height, int segments) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Capsule";
  // Half the straight side: height 2 and radius 0.5 give 0.5. A height below two radii gives 0,
  // leaving a sphere of the full radius.
  const float half = std::max(0.0f, height * 0.5f - radius);
  const int capRows = std::max(2, segments / 4);
  const int rows = capRows * 2 + 1;
  Revolve(*mesh, segments, rows, kTau * radius, [&](int row) {
    // Lower cap rows 0..capRows, then the upper cap; the row between them is the straight side.
    const bool upper = row > capRows;
    // The equator is used twice, once for each end of the straight side. With 24 segments capRows
    // is 6: rows 6 and 7 both give capRow 6, a quarter turn from the pole, at -half and +half.
    const int capRow = upper ? row - 1 : row;
    const float polar = std::numbers::pi_v<float> * static_cast<float>(capRow) / static_cast<float>(capRows * 2);
    const float y = -std::cos(polar) * radius + (upper ? half : -half);
    return std::tuple{std::sin(polar) * radius, y, -std::cos(polar)};
  });
  for (Vertex& vertex : mesh->vertices)
    if (glm::length(Vec2(vertex.position.x, vertex.position.z)) < 1e-6f)
      vertex.normal = Vec3(0.0f, vertex.position.y > 0 ? 1.0f : -1.0f, 0.0f);
  for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
    const Vec3 a = mesh->vertices[mesh->indices[i]].position;
    const Vec3 b = mesh->vertices[mesh->indices[i + 1]].position;
    const Vec3 c = mesh->vertices[mesh->indices[i + 2]].position;
    const Vec3 centre = (a + b + c) / 3.0f;
    // Outward is measured from the nearest point of the capsule's inner axis: horizontally along
    // the straight side, from the cap's own centre beyond it.
    const Vec3 outward = centre - Vec3(0.0f, glm::clamp(centre.y, -half, half), 0.0f);
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f) std::swap(mesh->indices[i + 1], mesh->indices[i + 2]);
  }
  return mesh;
}

std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Cylinder";
  const float half = height * 0.5f;
  Revolve(*mesh, segments, 1, kTau * radius, [&](int row) {
    return std::tuple{radius, row == 0 ? -half : half, 0.0f};
  });
  // The caps bring their own rim vertices, because the side's normals are horizontal and sharing
  // them would shade the edge as if it were round.
  Disc(*mesh, radius, half, {0, 1, 0}, segments);
  Disc(*mesh, radius, -half, {0, -1, 0}, segments);
  return mesh;
}

std::shared_ptr<Mesh> Primitives::Lathe(const std::vector<Vec2>& profile, int segments) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Lathe";
  if (profile.size() < 2) return mesh;
  float widest = 0.0f;
  // U is scaled to the widest ring, so the texture is squeezed around narrower ones.
  for (Vec2 point : profile) widest = std::max(widest, point.x);
  const int last = static_cast<int>(profile.size()) - 1;
  Revolve(*mesh, segments, last, kTau * widest, [&](int row) {
    // The normal leans against the profile's slope, taken across the neighbouring points.
    const Vec2 along = profile[static_cast<std::size_t>(std::min(row + 1, last))] -
                       profile[static_cast<std::size_t>(std::max(row - 1, 0))];
    // Turning the slope a quarter turn gives the outward side only for points listed bottom up.
    // From (0.5, 0) to (0, 1) the slope is (-0.5, 1) and the normal (0.89, 0.45), leaning up as on
    // a cone. Coinciding neighbours have no slope to normalize and get a horizontal normal.
    const Vec2 out = glm::length(along) > 1e-6f ? glm::normalize(Vec2(along.y, -along.x)) : Vec2(1.0f, 0.0f);
    const Vec2 point = profile[static_cast<std::size_t>(row)];
    return std::tuple{point.x, point.y, out.y};
  });
  return mesh;
}

}  // namespace engine
