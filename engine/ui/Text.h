#pragma once
// A UI text: a string in a font at a size (canvas units), coloured, aligned in its rectangle
// and wrapped at word boundaries to its width. "\n" breaks a line.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  std::string text;
  std::shared_ptr<Font> font;  // DejaVu Sans when empty
  float fontSize = 28.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1.0f;

  Text() { raycastTarget = false; }

  void Paint(Painter& painter, const ScreenLayout& layout) override;
  void Preload(float scale) override;
  // The lines the text breaks into at a width in pixels and a pixel size.
  const std::vector<std::u32string>& Lines(float width, int pixelSize);

 private:
  // What the cached lines were broken for.
  struct Layout {
    std::string text;
    const Font* font = nullptr;
    float width = -1.0f;
    int pixelSize = 0;
    bool wrap = true;
  };
  // A glyph as placed on screen, kept until the text, its rectangle or its style changes.
  struct Placed {
    Vec2 low, high;
    Vec4 uv;
  };
  struct Placement {
    int lines = -1;  // which breaking of the lines it was placed from
    Rect rect;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool operator==(const Placement& other) const {
      return lines == other.lines && rect.min == other.rect.min && rect.max == other.rect.max &&
             alignment == other.alignment && lineSpacing == other.lineSpacing;
    }
  };
  void Place(const Rect& rect, int pixelSize);
  int PixelSize(float scale) const;

  Layout laidOut_;
  int breaks_ = 0;  // how many times the lines were broken
  std::vector<std::u32string> lines_;
  Placement placedFor_;
  std::vector<Placed> placed_;
};

}  // namespace engine
