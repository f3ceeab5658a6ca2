/*
 * Breaks a string into lines and paints them glyph by glyph from the font's atlas. Paint turns the
 * font size into whole pixels, gets the lines for the rectangle's width, places the block by the
 * alignment and walks a pen along each line. Lines caches its result and breaks the text again
 * only when the text, font, width, pixel size or wrapping differs from last time.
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
  const Layout key{text, font.get(), width, pixelSize, wrap};
  if (key == laidOut_) return lines_;
  laidOut_ = key;
  lines_.clear();
  const std::u32string all = Font::Decode(text);
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(all.find(U'\n', start), all.size());
    // Only a view into `all`; the lines are copied out before that string goes away.
    std::u32string_view rest(all.data() + start, end - start);
    while (wrap && font && !rest.empty() && font->Measure(rest, pixelSize) > width) {
      const std::size_t cut = BreakAt(*font, rest, width, pixelSize);
      // A word with no space to break at stays whole and runs past the width.
      if (cut == std::u32string_view::npos) break;
      lines_.emplace_back(rest.substr(0, cut));
      // Drops the space at the break as well, so the next line does not start with it.
      rest.remove_prefix(cut + 1);
    }
    // Runs even for an empty remainder, so "a\n" gives two lines and there is at least one line
    // for the block height in Paint.
    lines_.emplace_back(rest);
    if (end == all.size()) break;
    start = end + 1;
  }
  return lines_;
}

void Text::Paint(Painter& painter, const ScreenLayout& layout) {
  if (text.empty()) return;
  if (!font) font = Font::Default();
  if (!font) return;
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * layout.scale.y)));
  const Rect& rect = layout.rect;
  const std::vector<std::u32string>& lines = Lines(rect.size().x, pixelSize);
  const float lineHeight = font->LineHeight(pixelSize) * lineSpacing;
  const float ascent = font->Ascent(pixelSize);
  // The distance from the top of the first line to the bottom of the last: full line steps between
  // baselines, plus one ascent and one descent.
  const float block = lineHeight * static_cast<float>(lines.size() - 1) + ascent - font->Descent(pixelSize);
  // Relies on the order of TextAnchor, three columns to a row: LowerCenter is 7, so column 1 and
  // row 2.
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  const float top = row == 0 ? rect.max.y : row == 1 ? rect.center().y + block * 0.5f : rect.min.y + block;
  Texture& atlas = font->Atlas(pixelSize);
  const Vec4 tinted = paintColor();
  float baseline = std::round(top - ascent);
  for (const std::u32string& line : lines) {
    const float width = font->Measure(line, pixelSize);
    float pen = column == 0 ? rect.min.x : column == 1 ? rect.center().x - width * 0.5f : rect.max.x - width;
    // Lines start on whole pixels, as do the baselines, to keep the glyphs sharp.
    pen = std::round(pen);
    for (std::size_t i = 0; i < line.size(); ++i) {
      const Glyph& glyph = font->GetGlyph(line[i], pixelSize);
      // Glyphs without area, such as the space, only move the pen.
      if (glyph.max.x > glyph.min.x) {
        const Vec2 low = Vec2(pen, baseline) + glyph.min, high = Vec2(pen, baseline) + glyph.max;
        painter.Quad(&atlas, {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}, glyph.uv, tinted);
      }
      // Advances exactly as Font::Measure does, so centred and right-aligned lines end where their
      // measured width says.
      pen += glyph.advance + (i + 1 < line.size() ? font->Kerning(line[i], line[i + 1], pixelSize) : 0.0f);
    }
    baseline -= std::round(lineHeight);
  }
}

}  // namespace engine
