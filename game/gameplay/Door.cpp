/*
 * Opens and closes the panel by switching renderer and collider together, with isOpenning making a
 * repeated call do nothing. Both ways of opening share Open(), and OnUpdate runs the countdown
 * that ends in CloseDoor().
 */
#include "game/gameplay/Door.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/media/Audio.h"
#include "game/gameplay/HeardSound.h"

void Door::OnStart() {
  meshRenderer = GetComponent<engine::MeshRenderer>();
  Collider = GetComponent<engine::Collider>();
}

void Door::Interactive() { OpenDoor(); }

void Door::OpenDoor() { Open(); }

void Door::ScheduleOpenDoor() {
  // Only a door opened by this very call gets a countdown, so one the player opened stays open.
  if (Open()) isSchedulingClosing = true;
}

bool Door::Open() {
  if (isOpenning) return false;
  isOpenning = true;
  meshRenderer->enabled(false);
  Collider->isTrigger(true);
  Pelk::Audio::Play(Pelk::AudioList::Door, 1.0f);
  HeardSound::Tell({.kind = HeardSound::Kind::DoorOpens, .at = transform().position()});
  return true;
}

void Door::CloseDoor() {
  if (!isOpenning) return;
  isOpenning = false;
  Collider->isTrigger(false);
  meshRenderer->enabled(true);
  HeardSound::Tell({.kind = HeardSound::Kind::DoorCloses, .at = transform().position()});
}

void Door::ScheduleCloseDoor() { isSchedulingClosing = true; }

void Door::EndScheduling() {
  // Without this, a countdown stopped at 2 s would leave the next one only 1 of its 3 s.
  t = 0.0f;
  isSchedulingClosing = false;
}

void Door::OnUpdate() {
  if (!isSchedulingClosing) return;
  t += engine::Time::delta();
  if (t >= scheduleDur) {
    EndScheduling();
    CloseDoor();
  }
}

void Door::OnTriggerEnter(engine::Collider& other) {
  if (other.sceneObject().CompareTag("Player")) EndScheduling();
}
