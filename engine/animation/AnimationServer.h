#pragma once
// The animation server: at its step of the frame it advances every animator and every fade.

#include "engine/core/Server.h"

namespace engine {

class AnimationServer final : public Server {
 public:
  AnimationServer();
  ~AnimationServer() override;
  Stage stage() const override { return Stage::Animation; }
  void Animate() override;
};

}  // namespace engine
