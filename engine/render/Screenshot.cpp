#include "engine/render/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace engine {

Vec4 Screenshot::At(int x, int y) const {
  const std::size_t row = static_cast<std::size_t>(height - 1 - y);
  const std::size_t at = (row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return Vec4(rgba.at(at), rgba.at(at + 1), rgba.at(at + 2), rgba.at(at + 3)) / 255.0f;
}

bool Screenshot::SavePng(const std::filesystem::path& path) const {
  if (empty()) {
    Log::Error(path.string() + ": no frame was rendered to save");
    return false;
  }
  if (!stbi_write_png(path.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
    Log::Error(path.string() + ": cannot write the screenshot");
    return false;
  }
  Log::Info("screenshot written to " + path.string());
  return true;
}

}  // namespace engine
