/*
 * Turns TrueType bytes into glyph quads, one coverage atlas per pixel size, and text metrics.
 * Named finds or loads a font and Load checks it; after that GetGlyph and Atlas both go through
 * SizeOf, which builds a size on first request and keeps it. Ascent, Descent, LineHeight and
 * Kerning read the font's tables directly and need no atlas. The stb_truetype state points into
 * the font's own bytes, so those must stay unchanged while the font lives.
 */
#include "engine/ui/Font.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Glyph tables are indexed by code point minus kFirst: 32 is slot 0 and 255 is slot 223.
constexpr char32_t kFirst = 32, kLast = 255;
constexpr char32_t kMissing = U'?';
constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu";

// Whether a font's glyphs at a pixel size fit a square atlas of `side` pixels: only the boxes are
// packed, since rasterising into a side too small is thrown away.
bool Fits(const unsigned char* font, int pixelSize, int side, int count) {
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, font, stbtt_GetFontOffsetForIndex(font, 0))) return false;
  std::vector<stbtt_packedchar> packed(static_cast<std::size_t>(count));
  stbtt_pack_range range{};
  range.font_size = static_cast<float>(pixelSize);
  range.first_unicode_codepoint_in_range = static_cast<int>(kFirst);
  range.num_chars = count;
  range.chardata_for_range = packed.data();
  std::vector<stbrp_rect> rects(static_cast<std::size_t>(count));
  stbtt_pack_context pack;
  // No pixel buffer is given, as only positions are wanted. The padding of 1 keeps neighbouring
  // glyphs from bleeding into each other under bilinear filtering; Pack must use the same value
  // for this answer to hold.
  stbtt_PackBegin(&pack, nullptr, side, side, 0, 1, nullptr);
  const int boxes = stbtt_PackFontRangesGatherRects(&pack, &info, &range, 1, rects.data());
  stbtt_PackFontRangesPackRects(&pack, rects.data(), boxes);
  stbtt_PackEnd(&pack);
  return std::all_of(rects.begin(), rects.begin() + boxes, [](const stbrp_rect& rect) { return rect.was_packed != 0; });
}

// Rasterises a font's glyphs at a pixel size into a square atlas of `side` pixels, filling `packed`
// with where each lies.
std::vector<std::uint8_t> Pack(const unsigned char* font, int pixelSize, int side,
                               std::vector<stbtt_packedchar>& packed) {
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
  stbtt_pack_context pack;
  stbtt_PackBegin(&pack, alpha.data(), side, side, 0, 1, nullptr);
  stbtt_PackFontRange(&pack, font, 0, static_cast<float>(pixelSize), static_cast<int>(kFirst),
                      static_cast<int>(packed.size()), packed.data());
  stbtt_PackEnd(&pack);
  return alpha;
}

}  // namespace

struct Font::Face {
  stbtt_fontinfo info{};
};

struct Font::Size {
  float scale = 1.0f;
  std::vector<Glyph> glyphs;  // kFirst..kLast
  std::shared_ptr<Texture> atlas;
};

Font::Font(std::string name, std::vector<unsigned char> data)
    : name_(std::move(name)), data_(std::move(data)), face_(std::make_unique<Face>()) {}

// Defined here because destroying the unique_ptrs needs Face and Size complete, and the header
// only declares them.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A file that did not open leaves the stream failed; emptying the data sends it to the error
  // below.
  if (!file.good() && !file.eof()) data.clear();
  std::shared_ptr<Font> font(new Font(path.stem().string(), std::move(data)));
  // Initialised from the font's own data_, after the move, because stb_truetype keeps the pointer.
  // The empty check comes first so that no header is read from nothing.
  if (font->data_.empty() ||
      !stbtt_InitFont(&font->face_->info, font->data_.data(), stbtt_GetFontOffsetForIndex(font->data_.data(), 0))) {
    Log::Error(path.string() + ": cannot read the font");
    return nullptr;
  }
  return font;
}

std::shared_ptr<Font> Font::Named(std::string_view name) {
  // Held through the load as well, so two threads asking for the same name do not both read the
  // file.
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  if (auto known = Assets::Get<Font>(name)) return known;
  const std::string file = std::string(name) + ".ttf";
  std::filesystem::path path = Assets::folder() / "fonts" / file;
  if (!std::filesystem::exists(path)) path = std::filesystem::path(kSystemFonts) / file;
  auto font = Load(path);
  // A failed load is not registered, so the next request for the name tries again.
  if (font) Assets::Register<Font>(std::string(name), font);
  return font;
}

std::shared_ptr<Font> Font::Default() { return Named("DejaVuSans"); }

Font::Size& Font::SizeOf(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, 256);
  if (const auto found = sizes_.find(pixelSize); found != sizes_.end()) return *found->second;
  auto size = std::make_unique<Size>();
  size->scale = stbtt_ScaleForPixelHeight(&face_->info, static_cast<float>(pixelSize));
  const int count = static_cast<int>(kLast - kFirst + 1);
  std::vector<stbtt_packedchar> packed(static_cast<std::size_t>(count));
  // Doubles from 256 until all the glyphs fit, and stops at 4096 at the latest.
  int side = 256;
  while (side < 4096 && !Fits(data_.data(), pixelSize, side, count)) side *= 2;
  std::vector<std::uint8_t> alpha = Pack(data_.data(), pixelSize, side, packed);
  // The atlas leaves the CPU once uploaded; packing again gives the same pixels.
  size->atlas = std::make_shared<Texture>(side, side, std::move(alpha), PixelFormat::Coverage, [this, pixelSize, side] {
    // Takes the glyph positions and is then dropped: with the same font, size and side they match
    // those already in the glyph table.
    std::vector<stbtt_packedchar> again(static_cast<std::size_t>(kLast - kFirst + 1));
    return Pack(data_.data(), pixelSize, side, again);
  });
  size->atlas->filter = FilterMode::Bilinear;
  size->atlas->wrap = WrapMode::Clamp;
  for (int i = 0; i < count; ++i) {
    // Starting the pen at 0 makes the quad relative to it, and stbtt_GetPackedQuad moves x on by
    // the glyph's advance, which is read from x below.
    float x = 0.0f, y = 0.0f;
    stbtt_aligned_quad quad;
    stbtt_GetPackedQuad(packed.data(), side, side, i, &x, &y, &quad, 1);
    Glyph glyph;
    // stb_truetype's y runs down, so both ends are negated and swapped: y0 = -10 and y1 = 2 become
    // min.y = -2 and max.y = 10.
    glyph.min = {quad.x0, -quad.y1};
    glyph.max = {quad.x1, -quad.y0};
    glyph.uv = {quad.s0, quad.t0, quad.s1, quad.t1};
    glyph.advance = x;
    size->glyphs.push_back(glyph);
  }
  return *sizes_.emplace(pixelSize, std::move(size)).first->second;
}

// The scale makes ascent minus descent equal to pixelSize. With an ascent of 1900 and a descent of
// -500 font units, size 24 gives a scale of 0.01, so 19 pixels here and -5 from Descent.
float Font::Ascent(int pixelSize) const {
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
  return static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&face_->info, static_cast<float>(pixelSize));
}

float Font::Descent(int pixelSize) const {
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
  return static_cast<float>(descent) * stbtt_ScaleForPixelHeight(&face_->info, static_cast<float>(pixelSize));
}

// Descent is negative, so subtracting it adds its depth; the result is pixelSize plus the scaled
// line gap.
float Font::LineHeight(int pixelSize) const {
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
  return static_cast<float>(ascent - descent + gap) *
         stbtt_ScaleForPixelHeight(&face_->info, static_cast<float>(pixelSize));
}

// The reference stays valid as long as the font does, since a size is never dropped or changed
// once built.
const Glyph& Font::GetGlyph(char32_t codePoint, int pixelSize) {
  Size& size = SizeOf(pixelSize);
  // Keeps the index inside the table: a code point outside 32..255, such as a tab, takes the
  // question mark's slot.
  if (codePoint < kFirst || codePoint > kLast) codePoint = kMissing;
  return size.glyphs[codePoint - kFirst];
}

Texture& Font::Atlas(int pixelSize) { return *SizeOf(pixelSize).atlas; }

float Font::Kerning(char32_t left, char32_t right, int pixelSize) const {
  return static_cast<float>(
             stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(left), static_cast<int>(right))) *
         stbtt_ScaleForPixelHeight(&face_->info, static_cast<float>(pixelSize));
}

// Adds the advances and the kerning between neighbours, with none after the last character.
// Text::Place moves its pen by the same sums, so the two must agree for centred and right-aligned
// lines to sit correctly.
float Font::Measure(std::u32string_view text, int pixelSize) {
  float width = 0.0f;
  for (std::size_t i = 0; i < text.size(); ++i) {
    width += GetGlyph(text[i], pixelSize).advance;
    if (i + 1 < text.size()) width += Kerning(text[i], text[i + 1], pixelSize);
  }
  return width;
}

std::u32string Font::Decode(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte's high bits give the number of bytes that follow; -1 marks a byte that cannot
    // start a sequence. The second test below catches a sequence cut off by the end of the string.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= utf8.size())) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // Keeps only the lead's payload bits. For C3 A9, extra is 1 and the mask 0x1F, leaving 3; then
    // (3 << 6) | 0x29 gives 0xE9, an e with an acute accent.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      ok = ok && (next >> 6) == 2;
      code = (code << 6) | (next & 0x3F);
    }
    out.push_back(ok ? code : U'\uFFFD');
    // After a bad sequence only the lead is skipped, so the bytes behind it are read afresh: C3 41
    // gives U+FFFD and then "A".
    i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

}  // namespace engine
