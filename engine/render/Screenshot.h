#pragma once
// A picture of a rendered frame, and writing it as a PNG.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top

  bool empty() const { return rgba.empty(); }
  // Colour at a screen position (origin bottom left, as everywhere in the engine).
  Vec4 At(int x, int y) const;
  // Writes a PNG; false, with an error line naming the file, when it cannot.
  bool SavePng(const std::filesystem::path& path) const;
};

}  // namespace engine
