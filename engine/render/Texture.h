#pragma once
// A texture: RGBA8 pixels (or one coverage byte a pixel), uploaded to the GPU when first drawn and
// again after SetPixels. Made from a PNG file or from pixels that code computes. Pixels that can be
// made again (from the file, or by the code that painted them) leave the CPU once uploaded and are
// made anew when a new GL context or a reader needs them; others stay.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Mipmapped: bilinear within the nearest mip level, cheap enough for a software renderer.
enum class FilterMode : std::uint8_t { Point, Bilinear, Mipmapped };
enum class WrapMode : std::uint8_t { Repeat, Clamp };
// Coverage: one byte a pixel, sampled as white with that alpha (a font's glyphs), a quarter of the
// upload of the same pixels as RGBA.
enum class PixelFormat : std::uint8_t { Rgba, Coverage };

class Texture {
 public:
  FilterMode filter = FilterMode::Mipmapped;
  WrapMode wrap = WrapMode::Repeat;

  // Makes the pixels (again); safe to call from any thread the texture is made on.
  using Source = std::function<std::vector<std::uint8_t>()>;

  // `pixels` holds width * height pixels of `format` (4 bytes each for RGBA), rows from the top.
  // With a `source` that makes them again they leave the CPU once uploaded.
  Texture(int width, int height, std::vector<std::uint8_t> pixels, PixelFormat format = PixelFormat::Rgba,
          Source source = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A PNG (or any image stb_image reads), or nullptr with an error line naming the file.
  static std::shared_ptr<Texture> Load(const std::filesystem::path& path);
  // A 1x1 white texture, what untextured materials sample.
  static std::shared_ptr<Texture> White();

  int width() const { return width_; }
  int height() const { return height_; }
  PixelFormat format() const { return format_; }
  // The pixels, made again first when they have left the CPU.
  const std::vector<std::uint8_t>& pixels() const;
  // Whether the CPU holds the pixels now.
  bool holdsPixels() const { return !pixels_.empty(); }
  // Pixels of the texture's size; they stay on the CPU, as no source makes them again.
  void SetPixels(std::vector<std::uint8_t> pixels);
  Vec4 GetPixel(int x, int y) const;

  // The GL name, uploading first when needed; only the render server calls it.
  std::uint32_t Bind();
  // Whether the GL holds it as it stands.
  bool uploaded() const;

 private:
  int width_;
  int height_;
  PixelFormat format_;
  void Remake() const;

  Source source_;
  mutable std::vector<std::uint8_t> pixels_;
  std::uint32_t handle_ = 0;
  std::uint32_t context_ = 0;
  bool dirty_ = true;
};

}  // namespace engine
