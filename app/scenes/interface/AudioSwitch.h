#pragma once
// A switch of the main menu for the sound effects or the music: a click toggles it in the audio
// service, and its picture shows the saved state and follows every change, wherever it comes
// from. It sits on a button whose image shows `on` or `off`.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

namespace app::scenes {

class AudioSwitch : public engine::Component {
 public:
  enum class Kind { Sound, Music };

  Kind kind = Kind::Sound;
  std::shared_ptr<engine::Sprite> on, off;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool saved() const;
  void Show(bool enabled);

  engine::SubscriptionId subscription_ = 0;
};

}  // namespace app::scenes
