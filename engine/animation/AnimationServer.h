#pragma once
// The animation server: at its step of the frame it advances every animator.

#include "engine/core/Server.h"

namespace engine {

class AnimationServer final : public Server {
 public:
  Stage stage() const override { return Stage::Animation; }
  void Animate() override;
};

}  // namespace engine
