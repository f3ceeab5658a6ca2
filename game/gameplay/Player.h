#pragma once
// The player: a first-person physics body. Its reach test lights the reticle while something
// usable is in front of the camera, the action (the action button, the Q key, a controller's
// south button) uses it, footsteps follow the joystick on the real clock, and the quest
// controller warps and revives it. In a hiding place he only looks about, and the action takes
// him out where he went in.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/core/Singleton.h"

class HidingPlace;
class InputManager;

class Player : public Pelk::Singleton<Player> {
 public:
  float interactiveDistance = 0.5f;  // reach of the interaction ray, world units
  float footstepFrequency = 1.0f;    // real seconds between two footsteps
  float lastFootstepTime = 0.0f;     // real time of the last footstep
  std::vector<std::shared_ptr<engine::AudioClip>> footsteps;
  engine::Ref<engine::AudioSource> footstep;           // looked up at start
  engine::Ref<engine::SceneObject> normalRedDot;       // the reticle, always shown
  engine::Ref<engine::SceneObject> interactiveRedDot;  // shown while something usable is in reach
  engine::Ref<engine::Camera> Camera;                  // looked up at start
  int fsIndex = 0;
  engine::Ref<InputManager> inputManager;  // looked up at start

  // Whether a usable thing lies within reach along the camera's forward direction.
  bool IsInteractable() const;
  // The level map's spawn points.
  const std::vector<engine::Ref<engine::SceneObject>>& spawnPoints() const;

  void TryAction();
  void Warp(int sz);
  void Revive();

  // Puts him inside `place`, his body out of the world's way, unless he is caught or hidden already.
  void Hide(HidingPlace& place);
  // Takes him out where he went in.
  void LeaveHiding();
  HidingPlace* hiddenIn() const { return hiddenIn_.get(); }
  // Where his body stood when he went in.
  engine::Vec3 hiddenFrom() const { return hiddenFrom_; }

  // The spawn point the mode starts the player at, of a map of `spawnCount`: the mode's safe zone,
  // or in level mode the saved one (the first, when the map lacks it).
  static int StartSpawn(std::size_t spawnCount);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  std::optional<engine::RaycastHit> Reach(engine::QueryTriggers triggers) const;
  int SavedStart() const;
  void Footstep();

  engine::Ref<HidingPlace> hiddenIn_;
  engine::Vec3 hiddenFrom_{0.0f};
};
