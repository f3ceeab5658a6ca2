// STAND-IN, to be dropped when the player's own game/gameplay/Player.cpp joins this branch: the
// quest code calls into Player, whose code another branch brings, so these empty definitions let
// the game and the tests link meanwhile. No test relies on what they do.
#include "game/gameplay/Map.h"
#include "game/gameplay/Player.h"

bool Player::IsInteractable() const { return false; }

const std::vector<engine::Ref<engine::SceneObject>>& Player::spawnPoints() const { return Map::instance->spawnPoints; }

void Player::TryAction() {}
void Player::Warp(int) {}
void Player::Revive() {}
void Player::OnStart() {}
void Player::OnUpdate() {}
