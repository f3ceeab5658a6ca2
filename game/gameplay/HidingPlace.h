#pragma once
// A wardrobe, or the space under a bed, on the piece's solid body: the action on it puts the
// player inside, and the action again takes him out where he went in.

#include "engine/core/Component.h"
#include "engine/physics/Shape.h"
#include "game/gameplay/IInteractable.h"

class HidingPlace : public engine::Component, public IInteractable {
 public:
  engine::Pose inside;  // his eye within it, looking out toward `out`
  engine::Pose out;     // on the floor beside it, where he steps out, facing away

  void Interactive() override;
};
