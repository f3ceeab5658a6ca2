#pragma once
// A reference screen shape and the orthographic camera size that suits it.

#include <string>

struct AspectFilter {
  float width = 0.0f;
  float height = 0.0f;
  float orthoSize = 0.0f;

  // width / height, or 0 when either is 0.
  float Aspect() const { return width == 0.0f || height == 0.0f ? 0.0f : width / height; }
  // "Width: {0}, Height: {1}, Aspect: {2}".
  std::string ToString() const;
};
