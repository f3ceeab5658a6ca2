#pragma once
// Small pictures painted by code for the screens: item icons, marks, panels, the calculator's
// figure. Shapes are drawn one over another with soft edges, in picture units (0..1 up the
// picture, y up, and as far across as the picture is wide for its height), so a picture reads
// the same at any size it is painted at.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace app::scenes {

class SpritePainter {
 public:
  explicit SpritePainter(int size) : SpritePainter(size, size) {}
  SpritePainter(int width, int height);

  SpritePainter& Disc(engine::Vec2 centre, float radius, engine::Vec4 colour);
  SpritePainter& Ring(engine::Vec2 centre, float radius, float width, engine::Vec4 colour);
  // A box of half-size `half` with corners rounded by `corner`.
  SpritePainter& Box(engine::Vec2 centre, engine::Vec2 half, float corner, engine::Vec4 colour);
  // The outline of such a box, `width` wide.
  SpritePainter& Frame(engine::Vec2 centre, engine::Vec2 half, float corner, float width, engine::Vec4 colour);
  // A stroke with round ends.
  SpritePainter& Line(engine::Vec2 from, engine::Vec2 to, float width, engine::Vec4 colour);

  std::shared_ptr<engine::Sprite> Finish(std::string name) const;

 private:
  template <class Distance>
  SpritePainter& Fill(const Distance& distance, engine::Vec4 colour);

  int width_, height_;
  std::vector<engine::Vec4> pixels_;  // straight alpha, rows from the bottom
};

}  // namespace app::scenes
