#pragma once
// A frame animation on the UI image of its object.

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/media/SimpleAnimation.h"

namespace Pelk {

class ImageAnimation : public SimpleAnimation {
 public:
  // The image on this object, found on first use; throws engine::NullReference when there is none.
  engine::Image& Image();

 protected:
  void OnFrameChange() override { Image().sprite = Frames.at(static_cast<std::size_t>(currentFrame)); }

 private:
  engine::Ref<engine::Image> _Image;
};

}  // namespace Pelk
