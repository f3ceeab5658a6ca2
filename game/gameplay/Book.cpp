#include "game/gameplay/Book.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/Delegate.h"
#include "framework/media/Audio.h"
#include "game/gameplay/Calculator.h"
#include "game/gameplay/HeardSound.h"
#include "game/gameplay/Player.h"

void Book::Interactive() {
  Pelk::Audio::Play(Pelk::AudioList::Collect, 1.0f);
  HeardSound::Tell({.kind = HeardSound::Kind::BookTaken});
  Calculator::instance->OpenQuest();
  // The return waits on the player, since a hidden book cannot own it; without a player the
  // book would never come back, so it stays.
  Player* owner = Player::instance.get();
  if (!owner) {
    engine::Log::Warning(sceneObject().name + ": no player to wait for its return, so it stays");
    return;
  }
  sceneObject().SetActive(false);
  const int delay = engine::Random::Range(reactiveMin, reactiveMax);
  const engine::Ref<engine::SceneObject> self = &sceneObject();
  Pelk::Delegate::Schedule(owner, static_cast<float>(delay), [self] {
    if (self) self->SetActive(true);
  });
}
