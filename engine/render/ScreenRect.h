#pragma once
// A part of the screen in normalised device coordinates (-1..1 on both axes): where a thing may
// show, as culling through doorways narrows it.

#include "engine/core/Math.h"

namespace engine {

struct ScreenRect {
  Vec2 min{1.0f}, max{-1.0f};  // empty until something is added

  bool empty() const { return min.x >= max.x || min.y >= max.y; }
  bool whole() const { return min.x <= -1.0f && min.y <= -1.0f && max.x >= 1.0f && max.y >= 1.0f; }
  static ScreenRect Whole() { return {Vec2(-1.0f), Vec2(1.0f)}; }
  ScreenRect Intersect(const ScreenRect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  ScreenRect Union(const ScreenRect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
  bool Overlaps(const ScreenRect& other) const { return !Intersect(other).empty(); }
  bool operator==(const ScreenRect&) const = default;
};

}  // namespace engine
