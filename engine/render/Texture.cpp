#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb_image.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/GpuContext.h"

namespace engine {
namespace {

std::size_t BytesPerPixel(PixelFormat format) { return format == PixelFormat::Rgba ? 4 : 1; }

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels, PixelFormat format)
    : width_(width), height_(height), format_(format), pixels_(std::move(pixels)) {
  if (width <= 0 || height <= 0 || pixels_.size() != static_cast<std::size_t>(width) * height * BytesPerPixel(format))
    throw std::invalid_argument("texture pixels do not match its size");
}

Texture::~Texture() {
  if (handle_ && context_ == GpuContext::current()) glDeleteTextures(1, &handle_);
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& path) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
  if (!data) {
    Log::Error(path.string() + ": cannot read the image: " + stbi_failure_reason());
    return nullptr;
  }
  std::vector<std::uint8_t> rgba(data, data + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(data);
  return std::make_shared<Texture>(w, h, std::move(rgba));
}

std::shared_ptr<Texture> Texture::White() {
  static const std::shared_ptr<Texture> white = [] {
    auto texture = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    texture->filter = FilterMode::Point;
    return texture;
  }();
  return white;
}

void Texture::SetPixels(std::vector<std::uint8_t> pixels) {
  if (pixels.size() != pixels_.size()) throw std::invalid_argument("texture pixels do not match its size");
  pixels_ = std::move(pixels);
  dirty_ = true;
}

Vec4 Texture::GetPixel(int x, int y) const {
  const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * BytesPerPixel(format_);
  if (format_ == PixelFormat::Coverage) return Vec4(1.0f, 1.0f, 1.0f, pixels_.at(at) / 255.0f);
  return Vec4(pixels_.at(at), pixels_.at(at + 1), pixels_.at(at + 2), pixels_.at(at + 3)) / 255.0f;
}

std::uint32_t Texture::Bind() {
  if (context_ != GpuContext::current()) {
    handle_ = 0;
    dirty_ = true;
  }
  if (!handle_) {
    glGenTextures(1, &handle_);
    context_ = GpuContext::current();
  }
  glBindTexture(GL_TEXTURE_2D, handle_);
  if (dirty_) {
    dirty_ = false;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (format_ == PixelFormat::Coverage) {
      // The shaders read the coverage from red and draw white with it as alpha.
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width_, height_, 0, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
    } else {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    }
    const bool mipmaps = filter == FilterMode::Mipmapped;
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint magnify = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint minify = mipmaps ? GL_LINEAR_MIPMAP_NEAREST : magnify;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    const GLint wrapping = wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
  }
  return handle_;
}

}  // namespace engine
