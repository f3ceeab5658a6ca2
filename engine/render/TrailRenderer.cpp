/*
 * Records where the object has been and draws it as a strip. OnLateUpdate drops expired points and
 * adds new ones; Draw lists them newest first and rebuilds the ribbon for the current camera.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/UnlitMaterials.h"

namespace engine {

Vec3 TrailRenderer::GetPosition(int index) const {
  if (hasHead_ && index == 0) return head_;
  // With a head and three stored points, index 1 gives stored 0 and so points_[2], the newest.
  const int stored = index - (hasHead_ ? 1 : 0);
  return points_.at(points_.size() - 1 - static_cast<std::size_t>(stored)).position;
}

void TrailRenderer::Clear() {
  points_.clear();
  hasHead_ = false;
}

void TrailRenderer::OnEnable() { Clear(); }

void TrailRenderer::OnLateUpdate() {
  const double now = Time::time();
  std::erase_if(points_, [&](const Point& p) { return now - p.born >= time; });
  const Vec3 at = transform().position();
  head_ = at;
  hasHead_ = emitting;
  // Points already laid keep ageing after emission stops, so the trail runs out.
  if (!emitting) return;
  if (points_.empty() || glm::distance(points_.back().position, at) >= minVertexDistance) {
    points_.push_back({at, now});
    // The point just stored is the current position; a head as well would repeat it.
    hasHead_ = false;
  }
}

void TrailRenderer::Draw(const DrawContext& context) {
  line_.clear();
  for (int i = 0; i < positionCount(); ++i) line_.push_back(GetPosition(i));
  BuildStrip(ribbon_, line_, style, context.cameraPosition);
  if (!ribbon_.indices.empty())
    context.Add(ribbon_, materials.empty() ? UnlitMaterials::Blended() : materials, Mat4(1.0f));
}

}  // namespace engine
