#pragma once
// A book: using it opens the calculator; it hides itself and comes back, at the same place,
// 200 to 349 seconds of real time later.

#include "engine/core/Component.h"
#include "game/gameplay/IInteractable.h"

class Book : public engine::Component, public IInteractable {
 public:
  void Interactive() override;

 private:
  int reactiveMin = 200;
  int reactiveMax = 350;
};
