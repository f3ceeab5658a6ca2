#pragma once
// The animation server: at its step of the frame it advances every animator and every fade.

#include "engine/core/Server.h"

namespace engine {

class AnimationServer final : public Server {
 public:
  AnimationServer();
  ~AnimationServer() override;
  void Animate() override;
};

}  // namespace engine
