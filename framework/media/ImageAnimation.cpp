/*
 * Keeps the image after the first lookup, so later frame changes need no search.
 */
#include "framework/media/ImageAnimation.h"

namespace Pelk {

engine::Image& ImageAnimation::Image() {
  if (_Image == nullptr) _Image = GetComponent<engine::Image>();
  return *_Image;
}

}  // namespace Pelk
