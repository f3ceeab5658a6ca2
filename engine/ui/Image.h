#pragma once
// A UI image: a sprite (or plain colour when it has none) tinted by its colour. Filled images
// show only a fraction of themselves, from the left or the bottom (fillOrigin 0) or the other
// side (1): progress bars. The sprite may be replaced at any time.

#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType : std::uint8_t { Simple, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical };

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1.0f;  // shown clamped to 0..1
  bool preserveAspect = false;

  void Paint(Painter& painter, const ScreenLayout& layout) override;
  void Preload(float scale) override;
};

}  // namespace engine
