/*
 * Paints the inventory pictures as chains of SpritePainter shapes and hands them out through
 * ItemIcons. Each accessor holds its sprite in a function-local static, so the first call paints
 * and later ones share the result. Order within a chain matters, since later shapes cover earlier
 * ones.
 */
#include "app/scenes/game/ItemIcons.h"

#include "app/scenes/SpritePainter.h"
#include "framework/ui/ScreenColors.h"

namespace app::scenes {
namespace {

using engine::Vec2;
using engine::Vec4;
using namespace Pelk::ScreenColors;

constexpr int kSize = 96;

std::shared_ptr<engine::Sprite> PaintKey() {
  // Both teeth start on the shaft, where x + y = 0.98, and leave it at a right angle.
  return SpritePainter(kSize)
      .Ring({0.3f, 0.68f}, 0.15f, 0.08f, kBrass)
      .Line({0.4f, 0.58f}, {0.8f, 0.18f}, 0.08f, kBrass)
      .Line({0.7f, 0.28f}, {0.8f, 0.38f}, 0.07f, kBrass)
      .Line({0.6f, 0.38f}, {0.67f, 0.45f}, 0.07f, kBrass)
      .Ring({0.3f, 0.68f}, 0.15f, 0.02f, kBrassShade)
      .Finish("Icon/Key");
}

std::shared_ptr<engine::Sprite> PaintFuse() {
  // The steel caps come after the porcelain, so they cover its ends.
  return SpritePainter(kSize)
      .Line({0.27f, 0.27f}, {0.73f, 0.73f}, 0.26f, kPorcelain)
      .Line({0.18f, 0.18f}, {0.3f, 0.3f}, 0.3f, kSteel)
      .Line({0.7f, 0.7f}, {0.82f, 0.82f}, 0.3f, kSteel)
      .Line({0.42f, 0.58f}, {0.58f, 0.42f}, 0.05f, kFlame)  // the rating band
      .Finish("Icon/Fuse");
}

std::shared_ptr<engine::Sprite> PaintCandle() {
  // The wax ends at 0.4 + 0.25 = 0.65, so the wick, starting at 0.64, leaves no gap.
  return SpritePainter(kSize)
      .Box({0.5f, 0.12f}, {0.3f, 0.04f}, 0.03f, kBrass)
      .Box({0.5f, 0.4f}, {0.11f, 0.25f}, 0.03f, kWax)
      .Line({0.5f, 0.64f}, {0.5f, 0.7f}, 0.025f, kSoot)
      .Disc({0.5f, 0.78f}, 0.07f, kFlame)
      .Disc({0.5f, 0.76f}, 0.035f, kFlameCore)
      .Finish("Icon/Candle");
}

std::shared_ptr<engine::Sprite> PaintEmpty() {
  return SpritePainter(kSize)
      .Frame({0.5f, 0.5f}, {0.4f, 0.4f}, 0.1f, 0.03f, Vec4(0.86f, 0.82f, 0.72f, 0.35f))
      .Finish("Icon/Empty");
}

}  // namespace

std::shared_ptr<engine::Sprite> ItemIcons::Key() {
  // C++ initialises a local static once even if threads arrive together.
  static const auto sprite = PaintKey();
  return sprite;
}

std::shared_ptr<engine::Sprite> ItemIcons::Fuse() {
  static const auto sprite = PaintFuse();
  return sprite;
}

std::shared_ptr<engine::Sprite> ItemIcons::Candle() {
  static const auto sprite = PaintCandle();
  return sprite;
}

std::shared_ptr<engine::Sprite> ItemIcons::Empty() {
  static const auto sprite = PaintEmpty();
  return sprite;
}

}  // namespace app::scenes
