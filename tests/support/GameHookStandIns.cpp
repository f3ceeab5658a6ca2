// The hooks of the player and the book spawner, empty, until their own code arrives: the stand-ins
// of GameStandIns.h derive from these classes, which need their base's hooks to link. Their
// Player.cpp and BookManager.cpp define them, and this file goes.

#include "game/gameplay/BookManager.h"
#include "game/gameplay/Player.h"

void Player::OnStart() {}
void Player::OnUpdate() {}
void BookManager::OnStart() {}
