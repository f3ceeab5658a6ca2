#include "game/gameplay/Player.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/services/FAdsK.h"
#include "game/gameplay/BigDoor.h"
#include "game/gameplay/Controls.h"
#include "game/gameplay/Grandma.h"
#include "game/gameplay/HidingPlace.h"
#include "game/gameplay/IInteractable.h"
#include "game/gameplay/InputManager.h"
#include "game/gameplay/LevelRecord.h"
#include "game/gameplay/Map.h"
#include "game/gameplay/QuestControl.h"

namespace {

// The reach sees the first physics layer only: the house, its doors, the books and the items.
constexpr std::uint32_t kReachLayers = 1u;

IInteractable* Usable(const engine::RaycastHit& hit) {
  return hit.collider->sceneObject().GetComponent<IInteractable>();
}

// The reticle belongs to the interface; a player without one still plays.
void Show(const engine::Ref<engine::SceneObject>& dot, bool shown) {
  if (dot) dot->SetActive(shown);
}

}  // namespace

bool Player::IsInteractable() const {
  if (hiddenIn_) return true;  // the action takes him out
  const auto hit = Reach(engine::QueryTriggers::Ignore);
  return hit && Usable(*hit);
}

const std::vector<engine::Ref<engine::SceneObject>>& Player::spawnPoints() const { return Map::instance->spawnPoints; }

void Player::OnStart() {
  inputManager = GetComponent<InputManager>();
  footstep = GetComponent<engine::AudioSource>();
  Camera = engine::Camera::main();
  Show(normalRedDot, true);
  Warp(QuestControl::IsLevelMode() ? SavedStart() : QuestControl::SafeZone());
}

void Player::OnUpdate() {
  Footstep();
  // The controller's south button presses the calculator's keys while a quest shows.
  if (Controls::Pressed(Action::Use) && !QuestControl::IsDoingQuest()) TryAction();
  Show(interactiveRedDot, IsInteractable());
}

void Player::TryAction() {
  if (hiddenIn_) {
    LeaveHiding();
    return;
  }
  const auto hit = Reach(engine::QueryTriggers::UseGlobal);
  if (!hit) return;
  IInteractable* usable = Usable(*hit);
  if (!usable) return;
  if (auto* leaf = hit->collider->sceneObject().GetComponent<BigDoor>()) leaf->OpenNearbyDoor(hit->point);
  usable->Interactive();
}

void Player::Warp(int sz) {
  if (hiddenIn_) {
    hiddenIn_ = nullptr;
    inputManager->Body().isKinematic = false;
  }
  const engine::Transform& point = spawnPoints().at(static_cast<std::size_t>(sz))->transform();
  inputManager->Body().MovePosition(point.position() + engine::Vec3(0.0f, 1.0f, 0.0f));
  inputManager->Face(point.rotation());
}

void Player::Revive() {
  inputManager->Body().constraints = engine::RigidBodyConstraints::FreezeRotation;
  transform().rotation(engine::kIdentity);
  Grandma::isOver = false;
  FAdsK::ShowAds();
  QuestControl::ClearAdCount();
}

void Player::Hide(HidingPlace& place) {
  if (hiddenIn_ || Grandma::isOver) return;
  engine::RigidBody& body = inputManager->Body();
  hiddenFrom_ = transform().position();
  hiddenIn_ = place;
  // A kinematic body stands inside the piece's solid boxes without being thrown out of them.
  body.velocity(engine::Vec3(0.0f));
  body.isKinematic = true;
  // A kinematic body goes where its transform is put.
  const engine::Vec3 eyeAbove = Camera->transform().position() - transform().position();
  transform().position(place.inside.position - eyeAbove);
  inputManager->Face(place.inside.rotation);
}

void Player::LeaveHiding() {
  HidingPlace* place = hiddenIn_.get();
  hiddenIn_ = nullptr;
  engine::RigidBody& body = inputManager->Body();
  body.isKinematic = false;
  if (!place) return;
  body.MovePosition(place->out.position + engine::Vec3(0.0f, 1.0f, 0.0f));
  inputManager->Face(place->out.rotation);
}

std::optional<engine::RaycastHit> Player::Reach(engine::QueryTriggers triggers) const {
  const engine::Transform& eye = Camera->transform();
  return engine::Physics::Raycast(eye.position(), eye.forward(), interactiveDistance, kReachLayers, triggers);
}

int Player::StartSpawn(std::size_t spawnCount) {
  if (!QuestControl::IsLevelMode()) return QuestControl::SafeZone();
  const std::int32_t saved = LevelRecord::instance().lastSafeZone;
  return saved >= 0 && static_cast<std::size_t>(saved) < spawnCount ? saved : 0;
}

// Level mode starts where the last victory left the player; a saved point the map lacks starts
// at the first, and says so.
int Player::SavedStart() const {
  const int start = StartSpawn(spawnPoints().size());
  const std::int32_t saved = LevelRecord::instance().lastSafeZone;
  if (start != saved)
    engine::Log::Error(std::string(LevelRecord::fullName) + ": lastSafeZone " + std::to_string(saved) +
                       " is not a spawn point of the map (0.." + std::to_string(spawnPoints().size() - 1) +
                       "); the player starts at spawn point 0");
  return start;
}

// On the real clock, so the steps keep their pace while the game clock is stopped.
void Player::Footstep() {
  const auto now = static_cast<float>(engine::Time::realtime());
  if (now < lastFootstepTime + footstepFrequency || !inputManager->IsMoving() || hiddenIn_) return;
  lastFootstepTime = now;
  footstep->PlayOneShot(footsteps.at(static_cast<std::size_t>(fsIndex)));
  fsIndex = (fsIndex + 1) % static_cast<int>(footsteps.size());
}
