#pragma once
// A door: a solid, visible panel. Opening hides the panel, turns its collider into a trigger so
// bodies pass, and plays the door sound. The player opens doors for good; the pursuer opens them
// on a countdown of game time, which the player stops by stepping into the open doorway.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/IInteractable.h"

class Door : public engine::Component, public IInteractable {
 public:
  engine::Ref<engine::MeshRenderer> meshRenderer;  // looked up at start
  engine::Ref<engine::Collider> Collider;          // looked up at start
  bool isOpenning = false;
  bool isSchedulingClosing = false;
  float t = 0.0f;            // seconds of the running countdown
  float scheduleDur = 3.0f;  // game seconds until a door the pursuer opened closes again

  void Interactive() override;
  // Opens the door for good.
  virtual void OpenDoor();
  // Opens a closed door and starts its countdown; an open door is left as it is.
  void ScheduleOpenDoor();
  void CloseDoor();
  void ScheduleCloseDoor();
  void EndScheduling();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  // Shared by both ways of opening; false when the door was open already.
  bool Open();
};
