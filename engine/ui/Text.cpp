/*
 * Breaks a string into lines, places its glyphs and draws a quad for each. Paint calls Place,
 * which calls Lines; both keep their last result and redo it only when their inputs change.
 * breaks_ links the two caches: a new breaking raises it, which makes the old placement stale.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/Painter.h"

namespace engine {

namespace {

// Where to break a line too wide for `width`: the last space that keeps the part before it
// inside the width, else the first space (a word wider than the width stands alone); npos when
// the line has no space at all.
std::size_t BreakAt(Font& font, std::u32string_view line, float width, int pixelSize) {
  std::size_t best = std::u32string_view::npos;
  for (std::size_t at = line.find(U' '); at != std::u32string_view::npos; at = line.find(U' ', at + 1)) {
    if (best != std::u32string_view::npos && font.Measure(line.substr(0, at), pixelSize) > width) break;
    best = at;
  }
  return best;
}

}  // namespace

const std::vector<std::u32string>& Text::Lines(float width, int pixelSize) {
  if (!font) font = Font::Default();
  const Layout& was = laidOut_;
  if (was.text == text && was.font == font.get() && was.width == width && was.pixelSize == pixelSize &&
      was.wrap == wrap)
    return lines_;
  laidOut_ = {text, font.get(), width, pixelSize, wrap};
  ++breaks_;
  lines_.clear();
  const std::u32string all = Font::Decode(text);
  for (std::size_t start = 0;;) {
    // Without a further newline the end is the text's end. An empty text thus gives one empty
    // line, and "a\n" gives "a" and an empty one, so there is always at least one line.
    const std::size_t end = std::min(all.find(U'\n', start), all.size());
    std::u32string_view rest(all.data() + start, end - start);
    while (wrap && font && !rest.empty() && font->Measure(rest, pixelSize) > width) {
      const std::size_t cut = BreakAt(*font, rest, width, pixelSize);
      // A remainder without spaces stays whole and runs past the width.
      if (cut == std::u32string_view::npos) break;
      lines_.emplace_back(rest.substr(0, cut));
      // Drops the space at the break too, so each pass shortens the rest and the loop ends.
      rest.remove_prefix(cut + 1);
    }
    lines_.emplace_back(rest);
    if (end == all.size()) break;
    start = end + 1;
  }
  return lines_;
}

// Paint and Preload share this rounding, so at the same scale they use the same atlas: 28 units at
// 1.5 is 42 pixels.
int Text::PixelSize(float scale) const { return std::max(1, static_cast<int>(std::lround(fontSize * scale))); }

void Text::Preload(float scale) {
  if (!font) font = Font::Default();
  if (font) font->Atlas(PixelSize(scale)).Bind();
}

void Text::Paint(Painter& painter, const ScreenLayout& layout) {
  if (text.empty()) return;
  if (!font) font = Font::Default();
  if (!font) return;
  const int pixelSize = PixelSize(layout.scale.y);
  Place(layout.rect, pixelSize);
  Texture& atlas = font->Atlas(pixelSize);
  const Vec4 tinted = paintColor();
  for (const Placed& glyph : placed_)
    painter.Quad(&atlas, {glyph.low, Vec2(glyph.high.x, glyph.low.y), glyph.high, Vec2(glyph.low.x, glyph.high.y)},
                 glyph.uv, tinted);
}

void Text::Place(const Rect& rect, int pixelSize) {
  // Must run before the comparison, since it may raise breaks_. That count also stands for the
  // text, font and pixel size, which Placement does not hold.
  const std::vector<std::u32string>& lines = Lines(rect.size().x, pixelSize);
  const Placement placement{breaks_, rect, alignment, lineSpacing};
  if (placement == placedFor_) return;
  placedFor_ = placement;
  placed_.clear();
  const float lineHeight = font->LineHeight(pixelSize) * lineSpacing;
  const float ascent = font->Ascent(pixelSize);
  const float block = lineHeight * static_cast<float>(lines.size() - 1) + ascent - font->Descent(pixelSize);
  // Relies on TextAnchor's order, three columns to a row: LowerCenter is 7, so column 1, row 2.
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  const float top = row == 0 ? rect.max.y : row == 1 ? rect.center().y + block * 0.5f : rect.min.y + block;
  // Baseline, pen start and line step are rounded to whole pixels, which keeps the glyphs sharp.
  float baseline = std::round(top - ascent);
  for (const std::u32string& line : lines) {
    const float width = font->Measure(line, pixelSize);
    float pen = column == 0 ? rect.min.x : column == 1 ? rect.center().x - width * 0.5f : rect.max.x - width;
    pen = std::round(pen);
    for (std::size_t i = 0; i < line.size(); ++i) {
      const Glyph& glyph = font->GetGlyph(line[i], pixelSize);
      // A glyph without a box, such as a space, gets no quad but still moves the pen.
      if (glyph.max.x > glyph.min.x)
        placed_.push_back({Vec2(pen, baseline) + glyph.min, Vec2(pen, baseline) + glyph.max, glyph.uv});
      pen += glyph.advance + (i + 1 < line.size() ? font->Kerning(line[i], line[i + 1], pixelSize) : 0.0f);
    }
    baseline -= std::round(lineHeight);
  }
}

}  // namespace engine
