/*
 * Works out matte light on the CPU. Bake takes each vertex into world space, sums LightAt over the
 * lights that reach it and overwrites the vertex colour with the sum.
 */
#include "engine/render/LightBake.h"

#include <algorithm>

namespace engine {

// The falloff and the facing of the lit shader, less its highlights.
Vec3 LightBake::LightAt(const BakedLight& light, Vec3 point, Vec3 normal) {
  const Vec3 toLight = light.position - point;
  const float d2 = glm::dot(toLight, toLight);
  // At range 10 and distance 5, d2 is 25 and the window 0.75; squared below, it leaves 0.5625 of
  // the light.
  const float window = std::clamp(1.0f - d2 / (light.range * light.range), 0.0f, 1.0f);
  if (window <= 0.0f) return Vec3(0.0f);
  const float facing = std::max(glm::dot(normal, toLight * glm::inversesqrt(std::max(d2, 1e-8f))), 0.0f);
  return light.color * (window * window * facing);
}

void LightBake::Bake(Mesh& mesh, const Mat4& model, std::span<const BakedLight> lights, const Reaches& reaches) {
  // The inverse transpose keeps normals square to their surface when the model scales unevenly.
  const Mat3 normals = glm::transpose(glm::inverse(Mat3(model)));
  for (Vertex& vertex : mesh.vertices) {
    const Vec3 point = Vec3(model * Vec4(vertex.position, 1.0f));
    const Vec3 normal = glm::normalize(normals * vertex.normal);
    Vec3 light(0.0f);
    for (std::size_t i = 0; i < lights.size(); ++i)
      if (!reaches || reaches(i, point)) light += LightAt(lights[i], point, normal);
    vertex.color = Vec4(light, 1.0f);
  }
  mesh.bakedLight = true;
  mesh.MarkChanged();
}

}  // namespace engine
