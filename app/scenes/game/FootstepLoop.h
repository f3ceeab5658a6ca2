#pragma once
// Loops the footsteps of a walker that a navigation agent moves: the audio source on its own object
// plays while the agent walks and stops when it stands or the game clock stops. The thresholds are
// those of the walk in the figure's animator, so the steps sound while its feet move. Every frame
// they sound within their range of the main camera's ear, they are told as heard, for the captions.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavAgent.h"

namespace app::scenes {

class FootstepLoop : public engine::Component {
 public:
  float startSpeed = 0.4f;  // metres a second over the ground from which the steps sound
  float stopSpeed = 0.25f;  // and below which they stop

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void TellHeard() const;

  engine::Ref<engine::NavAgent> agent_;
  engine::Ref<engine::AudioSource> steps_;
};

}  // namespace app::scenes
