#include "game/gameplay/Grandma.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/StdCompat.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Image.h"
#include "framework/core/AI.h"
#include "framework/core/Delegate.h"
#include "framework/media/Audio.h"
#include "game/gameplay/BookManager.h"
#include "game/gameplay/Calculator.h"
#include "game/gameplay/Door.h"
#include "game/gameplay/HidingPlace.h"
#include "game/gameplay/InputManager.h"
#include "game/gameplay/Map.h"
#include "game/gameplay/Player.h"

namespace {

using engine::Vec3;

constexpr float kChaseRange = Grandma::kChaseRange;
constexpr float kArrival = 1.0f;         // nearer than this to her goal, she takes the next
constexpr float kStandStep = 0.5f;       // moving at most this far in a frame counts as standing
constexpr int kStandFrames = 30;         // standing this many frames in a row, she takes a new goal
constexpr float kPatrolSpread = 5.0f;    // how far from a book point its patrol point may lie
constexpr float kDoorReach = 3.0f;       // in agent radii
constexpr float kPush = 5000.0f;         // newtons over one physics step: the catch throws the player
constexpr float kBloodFadeIn = 0.5f;     // game seconds
constexpr float kHandOverDelay = 1.75f;  // real seconds from the catch to the quest controller
constexpr float kOpensFrom = 1.2f;       // this near the way out of his hiding place, she opens it
constexpr float kStepsHeardFrom = 1.0f;  // metres a second: slower than this he makes no step she hears
constexpr float kWarpStep = 2.0f;        // farther than this in a frame is a warp, not a step

engine::Image* FindBloodOverlay() {
  const engine::SceneObject* overlay = engine::FindWithTag("Finish");
  return overlay ? overlay->GetComponent<engine::Image>() : nullptr;
}

// The book spawner's points as they stand now (it takes away those it fills when it starts).
std::vector<Vec3> BookPoints() {
  std::vector<Vec3> points;
  if (const BookManager* books = BookManager::instance.get())
    for (const auto& point : books->spawnPoints) points.push_back(point->transform().position());
  return points;
}

// Where spawn point `zone` of the map puts the player's body (Player::Warp), if the map has it.
std::optional<Vec3> SpawnedAt(int zone) {
  const Map* map = Map::instance.get();
  if (!map || zone < 0 || static_cast<std::size_t>(zone) >= map->spawnPoints.size()) return std::nullopt;
  const auto& point = map->spawnPoints[static_cast<std::size_t>(zone)];
  if (!point) return std::nullopt;
  return point->transform().position() + Vec3(0.0f, 1.0f, 0.0f);
}

std::optional<Vec3> PlayerAt() {
  if (const Player* player = Player::instance.get()) return player->transform().position();
  return std::nullopt;
}

// Where the mode starts the player; without a map, where he stands.
std::optional<Vec3> StartOfPlayer() {
  const Map* map = Map::instance.get();
  const std::optional<Vec3> start = SpawnedAt(Player::StartSpawn(map ? map->spawnPoints.size() : 0));
  return start ? start : PlayerAt();
}

// Where a revive puts him: the mode's safe zone.
std::optional<Vec3> SafeZone() {
  const Calculator* calculator = Calculator::instance.get();
  const std::optional<Vec3> zone = calculator ? SpawnedAt(calculator->safeZone) : std::nullopt;
  return zone ? zone : PlayerAt();
}

}  // namespace

void Grandma::OnStart() {
  navMeshAgent = GetComponent<engine::NavAgent>();
  isOver = false;
  bloodOverlay_ = FindBloodOverlay();
  if (bloodOverlay_) engine::Fade::Alpha(*bloodOverlay_, 0.0f, 0.0f);
  targetPoints = BookPoints();
  for (Vec3& point : targetPoints)
    point = Pelk::AI::RandomNavmeshLocation(nullptr, point, engine::Random::InUnitSphere(), kPatrolSpread);
  navMeshAgent->updatePosition = true;
  navMeshAgent->updateRotation = true;
  animator_ = sceneObject().GetComponentInChildren<engine::Animator>();
  if (const std::optional<Vec3> start = StartOfPlayer()) StandFarFrom(*start);
  pageShowing_ = PageShowing();
  WarnOfWhatIsMissing();
}

void Grandma::OnUpdate() {
  // A head start when play begins and after a revive, instead of a catch where the last one left
  // her. A revive puts the player at the mode's safe zone, whatever his body shows this frame.
  const bool page = PageShowing();
  if (pageShowing_ && !page)
    if (const std::optional<Vec3> player = PlayerAt()) StandFarFrom(*player);
  pageShowing_ = page;
  if (caught_ && !isOver)
    if (const std::optional<Vec3> zone = SafeZone()) StandFarFrom(*zone);
  caught_ = isOver;
  ListenForHim();
  WatchHiding();
  SelfOpenDoor();
  if (!Attack() && engine::Time::time() < restUntil_) {
    navMeshAgent->SetDestination(transform().position());
    return;
  }

  const Vec3 at = transform().position();
  if (glm::distance(lastPos, at) <= kStandStep) {
    if (++standFrame == kStandFrames) {
      standFrame = 0;
      GetRandomDestination();
    }
  } else {
    standFrame = 0;
  }

  if (destination == Vec3(0.0f)) {
    GetRandomDestination();
    return;
  }
  navMeshAgent->SetDestination(destination);
  if (glm::distance(at, destination) <= kArrival) GetRandomDestination();
}

void Grandma::OnLateUpdate() { lastPos = transform().position(); }

void Grandma::OnContactBegin(const engine::Contact& contact) {
  if (!contact.other || contact.other->tag != "Player" || isOver || HeldOff()) return;
  Catch(contact.otherBody.get());
}

void Grandma::Catch(engine::RigidBody* body) {
  isOver = true;
  engine::Log::Info("Grandma caught the player");
  Pelk::Audio::Play(Pelk::AudioList::Die, 1.0f);
  // Something tagged as the player without a body of its own is caught all the same, unthrown.
  if (body) {
    body->constraints = engine::RigidBodyConstraints::None;
    body->AddForce(transform().forward() * kPush, engine::ForceMode::Force);
  }
  if (bloodOverlay_) engine::Fade::Alpha(*bloodOverlay_, 1.0f, kBloodFadeIn);
  Pelk::Delegate::Schedule(this, kHandOverDelay, [] {
    if (Calculator* calculator = Calculator::instance.get()) calculator->ShowAdsOrRevive();
  });
}

void Grandma::GetRandomDestination() {
  if (targetPoints.empty()) return;  // nowhere to patrol: she stays where she is
  if (rounds == Rounds::TowardHisSteps && heardAt_) {
    const Vec3 heard = *heardAt_;
    destination = *std::min_element(targetPoints.begin(), targetPoints.end(), [&](const Vec3& a, const Vec3& b) {
      return glm::distance(a, heard) < glm::distance(b, heard);
    });
    heardAt_.reset();
  } else {
    destination =
        targetPoints.at(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(targetPoints.size()))));
  }
  navMeshAgent->SetDestination(destination);
}

void Grandma::ListenForHim() {
  const Player* player = Player::instance.get();
  if (!player) return;
  const Vec3 at = player->transform().position();
  const std::optional<Vec3> last = std::exchange(hisLast_, at);
  if (!last) return;
  const float moved = glm::distance(*last, at);
  if (moved > kWarpStep || moved < kStepsHeardFrom * engine::Time::delta()) return;
  if (glm::distance(at, transform().position()) < kHearsStepsWithin) heardAt_ = at;
}

bool Grandma::Attack() {
  Player* player = Player::instance.get();
  if (!player || isOver || HeldOff()) return false;
  if (foundIn_ && player->hiddenIn() == foundIn_.get()) {
    // She makes for the place she saw him go into, opens it and catches him there.
    const Vec3 out = foundIn_->out.position;
    destination = out;
    transform().LookAt(Vec3(out.x, transform().position().y, out.z));
    const Vec3 at = transform().position();
    if (glm::distance(glm::vec2(at.x, at.z), glm::vec2(out.x, out.z)) > kOpensFrom) return true;
    foundIn_ = nullptr;
    player->LeaveHiding();
    Catch(&player->inputManager->Body());
    return true;
  }
  const Vec3 target = player->transform().position();
  if (glm::distance(transform().position(), target) >= kChaseRange) return false;
  if (animator_) animator_->SetTrigger("Attack");
  destination = target;
  transform().LookAt(target);
  return true;
}

void Grandma::SelfOpenDoor() {
  engine::Physics::OverlapSphere(transform().position(), kDoorReach * navMeshAgent->radius, nearby_);
  for (const engine::Collider* collider : nearby_)
    if (Door* door = collider->GetComponent<Door>()) door->ScheduleOpenDoor();
}

bool Grandma::HeldOff() const {
  const Calculator* calculator = Calculator::instance.get();
  const Player* player = Player::instance.get();
  const bool hiddenFromHer = player && player->hiddenIn() && player->hiddenIn() != foundIn_.get();
  return (calculator && calculator->IsDoingQuest()) || PageShowing() || hiddenFromHer;
}

void Grandma::WatchHiding() {
  const Player* player = Player::instance.get();
  HidingPlace* place = player ? player->hiddenIn() : nullptr;
  if (place == watched_.get()) return;
  watched_ = place;
  foundIn_ = place && SeesFrom(player->hiddenFrom()) ? place : nullptr;
}

bool Grandma::SeesFrom(Vec3 at) const {
  const Vec3 me = transform().position();
  if (glm::distance(me, at) > kSeesHidingWithin) return false;
  const glm::vec2 toHim = glm::vec2(at.x - me.x, at.z - me.z);
  const Vec3 forward = transform().forward();
  const glm::vec2 facing = glm::vec2(forward.x, forward.z);
  if (glm::length(toHim) < 0.01f) return true;
  if (glm::length(facing) < 0.01f) return false;
  const float cosine = glm::dot(glm::normalize(toHim), glm::normalize(facing));
  return cosine >= std::cos(glm::radians(kSeesHidingAngle));
}

bool Grandma::PageShowing() const {
  return engine::stdx::any_of(holdingScreens, [](const auto& screen) { return screen && screen->activeInHierarchy(); });
}

void Grandma::StandFarFrom(Vec3 player) {
  // Out of her chase range first, then the longer walk.
  using Rank = std::pair<bool, float>;
  std::optional<Rank> best;
  Vec3 chosen{0.0f};
  for (const Vec3& point : targetPoints) {
    if (point == Vec3(0.0f)) continue;  // no mesh was found near its book point
    const std::optional<engine::NavMesh::Walk> walk = engine::NavMesh::PathLength(player, point);
    // A point the player cannot walk to (on a piece of furniture) she could never leave.
    if (!walk || glm::distance(walk->end, point) > kArrival) continue;
    const Rank rank{glm::distance(point, player) >= kChaseRange, walk->length};
    if (!best || rank > *best) {
      best = rank;
      chosen = point;
    }
  }
  if (!best) return;
  navMeshAgent->Warp(chosen);
  GetRandomDestination();
  restUntil_ = engine::Time::time() + restAfterStart;
}

void Grandma::WarnOfWhatIsMissing() const {
  if (targetPoints.empty())
    engine::Log::Warning("Grandma has no book points to patrol around: she stands still unless the player comes near");
  if (!bloodOverlay_) engine::Log::Warning("Grandma finds no blood overlay (an image tagged \"Finish\")");
  if (!Player::instance) engine::Log::Warning("Grandma finds no player to chase");
  if (!Calculator::instance) engine::Log::Warning("Grandma finds no quest controller to hand a catch to");
}
