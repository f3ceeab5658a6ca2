/*
 * Carries pixels from an image file or from the caller to a GL texture, and back to readers on the
 * CPU. Bind uploads while dirty_ is set, then drops the CPU copy if source_ can rebuild it;
 * pixels() calls Remake when it finds that copy gone. An empty pixels_ therefore means "not held",
 * which works because the constructor refuses sizes without pixels. context_ records where handle_
 * was made, so a name is never used in another context.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb_image.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/GpuContext.h"
#include "engine/render/RenderStats.h"

namespace engine {
namespace {

std::size_t BytesPerPixel(PixelFormat format) { return format == PixelFormat::Rgba ? 4 : 1; }

// Widened before multiplying, so large sizes don't overflow int: 16x16 gives 1024 bytes as RGBA
// and 256 as coverage.
std::size_t ByteSize(int width, int height, PixelFormat format) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel(format);
}

std::vector<std::uint8_t> ReadImage(const std::filesystem::path& path, int& width, int& height) {
  int channels = 0;
  // The final 4 makes stb_image expand every file to RGBA; channels only receives the file's own
  // count.
  stbi_uc* data = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
  if (!data) {
    Log::Error(path.string() + ": cannot read the image: " + stbi_failure_reason());
    return {};
  }
  std::vector<std::uint8_t> rgba(data, data + ByteSize(width, height, PixelFormat::Rgba));
  stbi_image_free(data);
  return rgba;
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels, PixelFormat format, Source source)
    : width_(width), height_(height), format_(format), source_(std::move(source)), pixels_(std::move(pixels)) {
  if (width <= 0 || height <= 0 || pixels_.size() != ByteSize(width, height, format))
    throw std::invalid_argument("texture pixels do not match its size");
}

Texture::~Texture() {
  // In another context the same number may name a different texture, so the handle is deleted only
  // in its own.
  if (handle_ && context_ == GpuContext::current()) glDeleteTextures(1, &handle_);
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& path) {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgba = ReadImage(path, w, h);
  if (rgba.empty()) return nullptr;
  // The source keeps the path and the first size. A file that now has another size yields no
  // pixels, which Remake turns into clear ones.
  return std::make_shared<Texture>(w, h, std::move(rgba), PixelFormat::Rgba, [path, w, h] {
    int width = 0, height = 0;
    std::vector<std::uint8_t> again = ReadImage(path, width, height);
    return width == w && height == h ? again : std::vector<std::uint8_t>{};
  });
}

std::shared_ptr<Texture> Texture::White() {
  static const std::shared_ptr<Texture> white = [] {
    auto texture = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    texture->filter = FilterMode::Point;
    return texture;
  }();
  return white;
}

const std::vector<std::uint8_t>& Texture::pixels() const {
  if (pixels_.empty()) Remake();
  return pixels_;
}

void Texture::Remake() const {
  pixels_ = source_ ? source_() : std::vector<std::uint8_t>{};
  if (pixels_.size() != ByteSize(width_, height_, format_)) {
    // A file that changed or went: clear pixels of the right size rather than a read past the end.
    Log::Error("a texture of " + std::to_string(width_) + "x" + std::to_string(height_) +
               " could not be made again; it is left clear");
    pixels_.assign(ByteSize(width_, height_, format_), 0);
  }
}

void Texture::SetPixels(std::vector<std::uint8_t> pixels) {
  if (pixels.size() != ByteSize(width_, height_, format_))
    throw std::invalid_argument("texture pixels do not match its size");
  pixels_ = std::move(pixels);
  // The old source would bring back the replaced picture, so it goes; Bind then keeps these pixels
  // for later uploads.
  source_ = nullptr;
  dirty_ = true;
}

Vec4 Texture::GetPixel(int x, int y) const {
  const std::vector<std::uint8_t>& data = pixels();
  // For RGBA 4 pixels wide, x=1, y=2 starts at byte (2*4+1)*4 = 36.
  const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * BytesPerPixel(format_);
  if (format_ == PixelFormat::Coverage) return Vec4(1.0f, 1.0f, 1.0f, data.at(at) / 255.0f);
  return Vec4(data.at(at), data.at(at + 1), data.at(at + 2), data.at(at + 3)) / 255.0f;
}

bool Texture::uploaded() const { return handle_ && context_ == GpuContext::current() && !dirty_; }

std::uint32_t Texture::Bind() {
  if (context_ != GpuContext::current()) {
    // The old name means nothing in the new context, so it is forgotten without a delete and a
    // full upload follows.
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
    // Rows are tightly packed; GL's default alignment of 4 would misread coverage rows whose width
    // is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::uint8_t* data = pixels().data();
    if (format_ == PixelFormat::Coverage) {
      // The shaders read the coverage from red and draw white with it as alpha.
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width_, height_, 0, GL_RED, GL_UNSIGNED_BYTE, data);
    } else {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    }
    ++RenderStats::totals.textures;
    RenderStats::totals.uploadBytes += static_cast<std::int64_t>(ByteSize(width_, height_, format_));
    // Swapping with an empty vector releases the memory, where clear() would keep the capacity.
    if (source_) std::vector<std::uint8_t>().swap(pixels_);
    const bool mipmaps = filter == FilterMode::Mipmapped;
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Magnifying has no mipmap modes, so Mipmapped falls to linear here. Filter and wrap reach GL
    // only during an upload.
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
