#pragma once
// The ears of the scene, usually on the camera: placed sources are heard from its position, louder
// when near and to the side they are on. With several listeners the one enabled last hears.

#include "engine/core/Component.h"

namespace engine {

class AudioServer;

class AudioListener : public Component {
 private:
  void Join() final;
  void Leave() final;
  AudioServer* server_ = nullptr;
};

}  // namespace engine
