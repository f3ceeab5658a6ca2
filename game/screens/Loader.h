#pragma once
// The start-up scene's loader: fills a progress bar on a fixed schedule, slowly at first, then,
// once the game scene has begun loading in the background, fast; the switch to the game scene
// waits until the bar is full.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class Loader : public engine::Component {
 public:
  float startSpeed = 0.1f;  // bar per second of game time before the background load
  float endSpeed = 0.5f;    // and after it has begun
  engine::Ref<engine::Image> fill;

 protected:
  void OnStart() override;

 private:
  engine::Routine Load();
};
