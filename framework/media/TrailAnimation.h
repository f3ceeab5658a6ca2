#pragma once
// A frame animation on the texture of the trail renderer of its object: each sprite's texture
// becomes the main texture of the renderer's own material.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "framework/media/SimpleAnimation.h"

namespace Pelk {

class TrailAnimation : public SimpleAnimation {
 public:
  // The trail renderer on this object, found on first use; throws engine::NullReference when
  // there is none.
  engine::TrailRenderer& lineRenderer();
  // That renderer's own material, made on first use, so other trails keep their look.
  engine::Material& Material();

 protected:
  void OnFrameChange() override;

 private:
  engine::Ref<engine::TrailRenderer> _lineRenderer;
  std::shared_ptr<engine::Material> _Material;
};

}  // namespace Pelk
