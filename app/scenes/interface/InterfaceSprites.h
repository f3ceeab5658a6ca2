#pragma once
// The pictures of the interface, painted by code once a process: white shapes that the images
// tint (the icons, the reticle, the joystick, the empty slot), and the blood of a catch.

#include <memory>

#include "engine/render/Sprite.h"

namespace app::scenes {

class InterfaceSprites {
 public:
  // Paints every one now, so a worker thread can take the cost off the first frame of the game.
  static void PaintAll();

  static std::shared_ptr<engine::Sprite> Home();
  static std::shared_ptr<engine::Sprite> Sound(bool on);
  static std::shared_ptr<engine::Sprite> Music(bool on);
  static std::shared_ptr<engine::Sprite> Star();
  static std::shared_ptr<engine::Sprite> Gear();
  // A caption's arrow: up at 0, and each eighth of a turn further to the right.
  static std::shared_ptr<engine::Sprite> Arrow(int eighth);
  // A phone on its side, with the arrow that turns it there.
  static std::shared_ptr<engine::Sprite> TurnPhone();
  static std::shared_ptr<engine::Sprite> Run(bool on);
  static std::shared_ptr<engine::Sprite> Hand();
  static std::shared_ptr<engine::Sprite> Book();
  static std::shared_ptr<engine::Sprite> Dot();
  static std::shared_ptr<engine::Sprite> Aim();
  static std::shared_ptr<engine::Sprite> EmptySlot();
  static std::shared_ptr<engine::Sprite> Pad();
  static std::shared_ptr<engine::Sprite> Knob();
  // Red seeping in from the edges and running down from the top; the middle stays clear.
  static std::shared_ptr<engine::Sprite> Blood();
};

}  // namespace app::scenes
