/*
 * Looks up the sprite renderer on first use and again if the reference reads null.
 */
#include "framework/media/SpriteAnimation.h"

namespace Pelk {

engine::SpriteRenderer& SpriteAnimation::spriteRenderer() {
  if (_spriteRenderer == nullptr) _spriteRenderer = GetComponent<engine::SpriteRenderer>();
  return *_spriteRenderer;
}

}  // namespace Pelk
