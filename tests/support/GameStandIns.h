#pragma once
// Stand-ins for the game's player, quest controller and book spawner, for the tests of what uses
// them: the real classes with their own hooks idle, so only what a test sets on them takes part.

#include <vector>

#include "engine/core/Objects.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/gameplay/BookManager.h"
#include "game/gameplay/Calculator.h"
#include "game/gameplay/Player.h"

namespace testsupport {

class StandInPlayer final : public Player {
 protected:
  void OnStart() override {}
  void OnUpdate() override {}
};

class StandInCalculator final : public Calculator {
 protected:
  void OnStart() override {}
  void OnUpdate() override {}
};

class StandInBookManager final : public BookManager {
 protected:
  void OnStart() override {}
};

// The player tagged "Player", standing with his feet at `feet`: with `body`, a 1.8 m capsule on a
// 70 kg body whose rotation is frozen (his middle, his object's origin, 0.9 m up); without, the
// bare object.
inline engine::SceneObject& MakePlayer(engine::Vec3 feet, bool body = true) {
  engine::SceneObject& player = engine::CreateObject("Player");
  player.tag = "Player";
  player.AddComponent<StandInPlayer>();
  if (!body) {
    player.transform().position(feet);
    return player;
  }
  player.transform().position(feet + engine::Vec3(0.0f, 0.9f, 0.0f));
  auto& capsule = player.AddComponent<engine::CapsuleCollider>();
  capsule.radius = 0.3f;
  capsule.height = 1.8f;
  auto& rigid = player.AddComponent<engine::RigidBody>();
  rigid.mass = 70.0f;
  rigid.constraints = engine::RigidBodyConstraints::FreezeRotation;
  return player;
}

// A quest controller whose calculator screen (`root`) and revive offer are plain objects, hidden.
inline StandInCalculator& MakeQuestController() {
  auto& calculator = engine::CreateObject("Calculator").AddComponent<StandInCalculator>();
  calculator.root = engine::CreateObject("Calculator Screen", &calculator.sceneObject());
  calculator.revive = engine::CreateObject("Revive", &calculator.sceneObject());
  calculator.root->SetActive(false);
  calculator.revive->SetActive(false);
  return calculator;
}

// A book spawner whose points are `points`, as it holds them before it places its books.
inline StandInBookManager& MakeBookSpawner(const std::vector<engine::Ref<engine::SceneObject>>& points) {
  auto& books = engine::CreateObject("Books").AddComponent<StandInBookManager>();
  books.spawnPoints = points;
  return books;
}

}  // namespace testsupport
