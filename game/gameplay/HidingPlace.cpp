/*
 * Hands the action to the player; without one, nothing happens.
 */
#include "game/gameplay/HidingPlace.h"

#include "game/gameplay/Player.h"

void HidingPlace::Interactive() {
  if (Player* player = Player::instance.get()) player->Hide(*this);
}
