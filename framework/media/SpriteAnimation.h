#pragma once
// A frame animation on the sprite renderer of its object.

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/media/SimpleAnimation.h"

namespace Pelk {

class SpriteAnimation : public SimpleAnimation {
 public:
  // The sprite renderer on this object, found on first use; throws engine::NullReference when
  // there is none.
  engine::SpriteRenderer& spriteRenderer();

 protected:
  void OnFrameChange() override { spriteRenderer().sprite = Frames.at(static_cast<std::size_t>(currentFrame)); }

 private:
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace Pelk
