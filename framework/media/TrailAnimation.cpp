/*
 * Puts the current sprite's texture on the trail renderer's material; both are found when first
 * needed and then kept.
 */
#include "framework/media/TrailAnimation.h"

namespace Pelk {

engine::TrailRenderer& TrailAnimation::lineRenderer() {
  if (_lineRenderer == nullptr) {
    _lineRenderer = GetComponent<engine::TrailRenderer>();
    // The kept material belonged to the earlier renderer, so Material() must fetch it anew.
    _Material = nullptr;
  }
  return *_lineRenderer;
}

engine::Material& TrailAnimation::Material() {
  engine::TrailRenderer& renderer = lineRenderer();
  if (!_Material) {
    renderer.material();
    _Material = renderer.materials.front();
  }
  return *_Material;
}

void TrailAnimation::OnFrameChange() {
  Material().mainTexture = Frames.at(static_cast<std::size_t>(currentFrame))->texture;
}

}  // namespace Pelk
