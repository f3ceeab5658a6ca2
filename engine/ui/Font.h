#pragma once
// A TrueType font (DejaVu Sans unless a scene names another), rasterised with stb_truetype into
// one texture atlas per pixel size on first use. Covers Latin-1.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Glyph {
  Vec2 min{0.0f};  // quad corners relative to the pen on the baseline, y up
  Vec2 max{0.0f};
  Vec4 uv{0.0f};  // min u, min v (top), max u, max v
  float advance = 0.0f;
};

class Font {
 public:
  // Reads a .ttf; nullptr, with an error line naming the file, when it cannot.
  static std::shared_ptr<Font> Load(const std::filesystem::path& path);
  // A font by file name: assets/fonts/NAME.ttf, else the system's DejaVu folder. Loaded once.
  static std::shared_ptr<Font> Named(std::string_view name);
  // DejaVu Sans.
  static std::shared_ptr<Font> Default();

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& name() const { return name_; }
  float Ascent(int pixelSize) const;
  float Descent(int pixelSize) const;  // negative: below the baseline
  float LineHeight(int pixelSize) const;
  // The glyph of a code point (a question mark when the font lacks it) at a pixel size.
  const Glyph& GetGlyph(char32_t codePoint, int pixelSize);
  Texture& Atlas(int pixelSize);
  float Kerning(char32_t left, char32_t right, int pixelSize) const;
  // Width of a line of text in pixels.
  float Measure(std::u32string_view text, int pixelSize);

  // UTF-8 to code points; a bad byte becomes U+FFFD.
  static std::u32string Decode(std::string_view utf8);

 private:
  struct Face;
  struct Size;
  Font(std::string name, std::vector<unsigned char> data);
  Size& SizeOf(int pixelSize);

  std::string name_;
  std::vector<unsigned char> data_;
  std::unique_ptr<Face> face_;
  std::map<int, std::unique_ptr<Size>> sizes_;
};

}  // namespace engine
