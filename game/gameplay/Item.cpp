/*
 * Taking an item sounds it, announces it, stores its data and removes the object.
 */
#include "game/gameplay/Item.h"

#include "engine/core/Objects.h"
#include "framework/media/Audio.h"
#include "game/gameplay/Calculator.h"
#include "game/gameplay/HeardSound.h"
#include "game/gameplay/ItemManager.h"

void Item::Interactive() {
  Pelk::Audio::Play(Pelk::AudioList::Collect, 1.0f);
  HeardSound::Tell({.kind = HeardSound::Kind::ItemTaken});
  ItemManager::instance->AddItem(data);
  // Runs after AddItem, so the new item is already stored.
  Calculator::instance->CheckVictory();
  // Taken even when every slot is full.
  engine::Destroy(&sceneObject());
}
