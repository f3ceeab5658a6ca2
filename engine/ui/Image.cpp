/*
 * Draws a sprite or a plain colour as a single quad. Paint first fits the rectangle to the
 * sprite's proportions, then cuts it for a filled image, so the fill is a fraction of the fitted
 * picture.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace engine {

void Image::Preload(float) {
  if (sprite && sprite->texture) sprite->texture->Bind();
}

void Image::Paint(Painter& painter, const ScreenLayout& layout) {
  Rect rect = layout.rect;
  Vec4 uv = sprite ? sprite->uv : Vec4(0.0f, 0.0f, 1.0f, 1.0f);
  if (preserveAspect && sprite && sprite->size().y > 0.0f) {
    const float aspect = sprite->size().x / sprite->size().y;
    Vec2 size = rect.size();
    // The side that is too long shrinks about the centre: a square sprite in 200x100 is drawn
    // 100x100. The lower bound on the height avoids dividing by zero.
    if (size.x / std::max(size.y, 1e-6f) > aspect)
      size.x = size.y * aspect;
    else
      size.y = size.x / aspect;
    const Vec2 centre = rect.center();
    rect = {centre - size * 0.5f, centre + size * 0.5f};
  }
  if (type == ImageType::Filled) {
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    const float span = rect.max[axis] - rect.min[axis];
    // Texture v runs from the top, so the vertical cut works on the other end of the rectangle.
    const float uLow = axis == 0 ? uv.x : uv.w, uHigh = axis == 0 ? uv.z : uv.y;
    // Rectangle and texture are cut by the same fraction, so the picture is uncovered, not
    // squeezed: a horizontal fill of 0.25 shows u 0..0.25 from origin 0, else 0.75..1.
    float cutLow = uLow, cutHigh = uHigh;
    if (fillOrigin == 0) {
      rect.max[axis] = rect.min[axis] + span * fill;
      cutHigh = std::lerp(uLow, uHigh, fill);
    } else {
      rect.min[axis] = rect.max[axis] - span * fill;
      cutLow = std::lerp(uHigh, uLow, fill);
    }
    if (axis == 0) {
      uv.x = cutLow;
      uv.z = cutHigh;
    } else {
      uv.w = cutLow;
      uv.y = cutHigh;
    }
  }
  painter.Quad(sprite ? sprite->texture.get() : nullptr,
               {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}, uv, paintColor());
}

}  // namespace engine
