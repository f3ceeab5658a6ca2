/*
 * Reads single colours out of a kept frame and saves the frame as a PNG. The picture is encoded in
 * memory before the file is opened, so a failed encoding leaves a file already at that path
 * untouched.
 */
#include "engine/render/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

Vec4 Screenshot::At(int x, int y) const {
  // Rows are stored from the top while y counts from the bottom: in a frame 4 high, y = 0 is row
  // 3.
  const std::size_t row = static_cast<std::size_t>(height - 1 - y);
  const std::size_t at = (row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return Vec4(rgba.at(at), rgba.at(at + 1), rgba.at(at + 2), rgba.at(at + 3)) / 255.0f;
}

bool Screenshot::SavePng(const std::filesystem::path& path) const {
  if (empty()) {
    Log::Error(path.string() + ": no frame was rendered to save");
    return false;
  }
  std::string png;
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) {
    Log::Error(path.string() + ": cannot encode the screenshot");
    return false;
  }
  // Every step is checked, so a full disk or a folder in the way is not taken for success.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  const bool written = file && std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // Closing flushes what stdio still buffers, so a write error may show only here.
  const bool closed = file && std::fclose(file) == 0;
  if (!written || !closed) {
    // Read before std::remove, which may set errno anew.
    const std::string reason = std::strerror(errno);
    if (file) std::remove(path.c_str());  // no half picture
    Log::Error(path.string() + ": cannot write the screenshot: " + reason);
    return false;
  }
  Log::Info("screenshot written to " + path.string());
  return true;
}

}  // namespace engine
