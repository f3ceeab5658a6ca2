#include "app/autoplay/HouseWalk.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/scenes/house/HouseLayout.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/Book.h"
#include "game/gameplay/Grandma.h"
#include "game/gameplay/HeardSound.h"
#include "game/gameplay/HidingPlace.h"
#include "game/gameplay/InputManager.h"
#include "game/gameplay/Item.h"
#include "game/gameplay/Player.h"

namespace app::autoplay {
namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;
using engine::Vec3;
using Kind = PlaceMemory::Kind;

constexpr float kSight = 15.0f;       // metres a book can be made out in the dark
constexpr float kSightCone = 55.0f;   // degrees either side of the view
constexpr float kAtCorner = 0.35f;    // nearer than this to a corner, the next one is the way
constexpr float kAimFrom = 2.2f;      // nearer than this to a thing, the view turns to it
constexpr float kStandBy = 1.0f;      // and the bot stops this near it, well in reach
constexpr float kCheckGone = 2.5f;    // this near a remembered place, it sees whether it is gone
constexpr float kWalkWithin = 60.0f;  // degrees off the way the bot still walks
// What a player learns of Grandma: she hunts within 15 m, and walks slower than he runs.
constexpr float kChaseRange = 15.0f;
constexpr float kHerSpeedToRunning = 3.3f / 4.5f;
constexpr float kLeadWanted = 2.0f;  // metres of her walk the bot wants to be ahead by
constexpr float kHerPlace = 30.0f;   // what a place she reaches first costs, in metres of walk
constexpr int kChooseEvery = 30;     // frames
constexpr int kStuckEvery = 30;      // frames between two checks that it moves
constexpr float kStuckMove = 0.3f;   // moving less than this between checks is stuck
constexpr int kStuckTries = 5;       // stuck this often on one goal, it gives the goal up
constexpr int kSidestepFrames = 30;
constexpr int kUseCooldown = 15;          // frames between two uses
constexpr float kThingHeight = 0.05f;     // the middle of a book or an item above where it lies
constexpr float kHideWithin = 4.0f;       // metres of walk to a hiding place it would take
constexpr float kHerHead = 1.5f;          // what it looks for to see her
constexpr float kHerBody = 0.6f;          // a ray stopped this short of her head met her
constexpr float kOutWhenFar = 14.0f;      // her steps farther than this, it comes out
constexpr double kLongestHide = 20.0;     // game seconds
constexpr double kHideAgainAfter = 40.0;  // game seconds out of hiding before it hides again
constexpr int kLookAroundFrames = 70;     // at a room it came to look about in, a turn on the spot
constexpr float kEyeHeight = 1.65f;       // the player's eye above his feet
constexpr float kTakeFrom = 1.8f;         // metres from the eye a thing is taken from, inside the reach
constexpr float kIntoHerRange = 12.0f;    // what a place within her hunting range costs, in metres of walk
constexpr float kKeepFleeing = 3.0f;      // metres of lead a new refuge must win by to be taken instead
constexpr int kStandByFrames = 90;        // standing by a thing this long without taking it, it gives up
constexpr double kGiveUpFor = 40.0;       // game seconds a thing given up is left alone
constexpr float kFleeAtLeast = 4.0f;      // metres to a refuge
constexpr float kDeadEnd = 6.0f;          // metres of lead a room with one way in is worth less
constexpr int kCheckWayEvery = 10;        // frames
constexpr float kKnee = 0.5f;             // above the feet, under any sill and over any step
constexpr float kAwayFirst = 1.0e5f;      // a room near her outweighs any time since it was looked into

float Flat(Vec3 a, Vec3 b) { return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z)); }
// Whether `at` lies within `reach` of the feet seen from above and on their floor: from a hair below
// them to the top of a wardrobe, not on the floor above or below.
bool Within(Vec3 feet, Vec3 at, float reach) {
  return Flat(feet, at) < reach && at.y > feet.y - 0.5f && at.y < feet.y + 2.5f;
}
float YawOf(Vec3 way) { return glm::degrees(std::atan2(way.x, way.z)); }
float Wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

std::optional<float> WalkLength(Vec3 from, Vec3 to) {
  const std::optional<engine::NavMesh::Walk> walk = engine::NavMesh::PathLength(from, to);
  if (!walk || !Within(walk->end, to, kStandBy + 0.5f)) return std::nullopt;
  return walk->length;
}

// The walk to `to`, and more for a place Grandma, heard, would reach first (the bot runs, she
// walks, and whoever is there first decides), and for one within her hunting range.
// `danger` scales those costs.
std::optional<float> WayCost(Vec3 from, const std::optional<Vec3>& grandma, Vec3 to, float danger = 1.0f) {
  const std::optional<float> mine = WalkLength(from, to);
  if (!mine || !grandma) return mine;
  const std::optional<float> hers = WalkLength(*grandma, to);
  const bool hersFirst = hers && *hers < *mine * kHerSpeedToRunning + kLeadWanted;
  const bool hunted = glm::distance(*grandma, to) < kChaseRange;
  return *mine + danger * ((hersFirst ? kHerPlace : 0.0f) + (hunted ? kIntoHerRange : 0.0f));
}

// How far ahead of her it stays all the way to `to`, running while she walks: at each corner of
// its way, her walk there (on its floor her straight line, which she cannot beat) less its own.
std::optional<float> LeadOnTheWay(Vec3 feet, Vec3 grandma, Vec3 to) {
  const std::vector<Vec3> path = engine::NavMesh::CalculatePath(feet, to);
  if (path.size() < 2 || !Within(path.back(), to, kStandBy + 0.5f)) return std::nullopt;
  float mine = 0.0f;
  float lead = std::numeric_limits<float>::infinity();
  for (std::size_t i = 1; i < path.size(); ++i) {
    mine += glm::distance(path[i - 1], path[i]);
    const bool last = i + 1 == path.size();
    const float hers = !last && std::abs(path[i].y - grandma.y) < 1.5f
                           ? glm::distance(grandma, path[i])
                           : WalkLength(grandma, path[i]).value_or(kHerPlace);
    lead = std::min(lead, hers - mine * kHerSpeedToRunning);
  }
  return lead;
}

// Whether something stands in the straight walk from the feet to `to`, at knee height.
bool Blocked(Vec3 feet, Vec3 to) {
  const Vec3 from = feet + Vec3(0.0f, kKnee, 0.0f);
  const Vec3 way = to + Vec3(0.0f, kKnee, 0.0f) - from;
  const float distance = glm::length(way);
  if (distance < 0.05f) return false;
  return engine::Physics::Raycast(from, way / distance, distance, 1u, engine::QueryTriggers::Ignore).has_value();
}

// Whether nothing stands between the eye and a thing: the ray meets the thing first.
bool ClearTo(Vec3 eye, Vec3 at) {
  const Vec3 middle = at + Vec3(0.0f, kThingHeight, 0.0f);
  const float distance = glm::distance(eye, middle);
  if (distance < 0.01f) return true;
  const auto hit =
      engine::Physics::Raycast(eye, (middle - eye) / distance, distance + 0.2f, 1u, engine::QueryTriggers::Ignore);
  return hit && glm::distance(hit->collider->sceneObject().transform().position(), at) < PlaceMemory::kSamePlace;
}

// The books and items showing in the house, each with where it lies.
template <typename Thing>
std::vector<Vec3> Showing() {
  std::vector<Vec3> places;
  for (const Thing* thing : engine::FindObjectsOfType<Thing>()) places.push_back(thing->transform().position());
  return places;
}

bool InSight(Vec3 eye, Vec3 forward, Vec3 at) {
  const Vec3 middle = at + Vec3(0.0f, kThingHeight, 0.0f);
  const float distance = glm::distance(eye, middle);
  if (distance > kSight || distance < 0.01f) return false;
  const Vec3 way = (middle - eye) / distance;
  if (glm::degrees(std::acos(std::clamp(glm::dot(way, forward), -1.0f, 1.0f))) > kSightCone) return false;
  const auto hit = engine::Physics::Raycast(eye, way, distance + 0.2f, 1u, engine::QueryTriggers::Ignore);
  return hit && glm::distance(hit->collider->sceneObject().transform().position(), at) < PlaceMemory::kSamePlace;
}

// What the reticle is on, as the player's reach sees it.
const engine::SceneObject* InReach(Vec3 eye, Vec3 forward) {
  const auto hit =
      engine::Physics::Raycast(eye, forward, Player::instance->interactiveDistance, 1u, engine::QueryTriggers::Ignore);
  return hit ? &hit->collider->sceneObject() : nullptr;
}

// Whether the eye makes out a head at `head`: in the dark as near as a book, in view, and nothing
// but her in between.
bool SeesHead(Vec3 eye, Vec3 forward, Vec3 head) {
  const float distance = glm::distance(eye, head);
  if (distance > kSight || distance < 0.01f) return false;
  const Vec3 way = (head - eye) / distance;
  if (glm::degrees(std::acos(std::clamp(glm::dot(way, forward), -1.0f, 1.0f))) > kSightCone) return false;
  const auto hit = engine::Physics::Raycast(eye, way, distance, 1u, engine::QueryTriggers::Ignore);
  return !hit || hit->distance > distance - kHerBody;
}

}  // namespace

HouseWalk::HouseWalk() {
  const scenes::HousePlan& plan = scenes::HouseLayout::Shipped()->plan;
  for (const scenes::PlanRoom& room : plan.rooms) {
    const Vec2 middle = (room.min + room.max) * 0.5f;
    const auto storey = static_cast<std::size_t>(room.storey);
    const float floor = plan.storeys[storey].level;
    // Feet are in a storey from just under its floor to just under the next one's.
    const float top = storey + 1 < plan.storeys.size() ? plan.storeys[storey + 1].level - plan.floorThickness
                                                       : std::numeric_limits<float>::infinity();
    rooms_.push_back({Vec3(middle.x, floor, middle.y), room.min, room.max, floor - plan.floorThickness, top});
    for (const scenes::PlanDoorway& doorway : plan.doorways)
      rooms_.back().ways += static_cast<int>(std::count(doorway.between.begin(), doorway.between.end(), room.name));
    for (const scenes::PlanStair& stair : plan.stairs)
      rooms_.back().ways += (stair.footRoom == room.name ? 1 : 0) + (stair.topRoom == room.name ? 1 : 0);
  }
  // Her steps, as the game tells them heard: only while she walks, within their sound's range.
  heard_ = HeardSound::onHeard.Subscribe(
      [this](const HeardSound& sound) {
        if (sound.kind == HeardSound::Kind::Footsteps && sound.at) grandma_.Noticed(*sound.at, engine::Time::time());
      },
      "autoplay ears");
}

HouseWalk::~HouseWalk() { HeardSound::onHeard.Unsubscribe(heard_); }

bool HouseWalk::Play(const Wants& wants) {
  Player& player = *Player::instance;
  const engine::Transform& eye = player.Camera->transform();
  const Vec3 feet = player.transform().position() - Vec3(0.0f, 1.0f, 0.0f);
  ++frame_;
  // A warp (a revive) puts the bot somewhere else: the old way is no way.
  const bool warped = glm::distance(feet, lastFeet_) > 1.5f;
  lastFeet_ = feet;

  if (player.hiddenIn()) {
    WaitHidden(feet);
    return false;
  }
  // Out of hiding again: it flees a while before it hides once more, or it would hide out the game
  // in a house where she is never far.
  if (hiddenAt_ >= 0.0) hideAgainAt_ = engine::Time::time() + kHideAgainAfter;
  hiddenAt_ = -1.0;
  // Put back after a catch, it no longer knows where she is: she was moved too.
  if (warped) grandma_.Forget();
  See(eye.position(), feet);
  LookForGrandma(eye.position());
  Visit(feet);
  if (warped) goal_.reset();
  if (lookAround_ > 0 && !warped && !GrandmaWithin(feet, kChaseRange)) {
    --lookAround_;
    Hold(Key::W, false, walking_);
    Turn(player.inputManager->currentRotation.x + 30.0f, 0.0f);
    UseWhatLights();
    return false;
  }
  lookAround_ = 0;
  if (!goal_ || frame_ % kChooseEvery == 0) Choose(feet, wants);
  if (goal_) Follow(eye.position(), feet);
  CheckStuck(feet);
  UseWhatLights();
  return GrandmaWithin(feet, kChaseRange).has_value();  // she hunts it: it runs
}

void HouseWalk::Stop() {
  Hold(Key::W, false, walking_);
  Hold(Key::D, false, side_);
  look_.Lift();
  if (using_) Input::KeyUp(Key::Q);
  using_ = false;
}

void HouseWalk::See(Vec3 eye, Vec3 feet) {
  const Vec3 forward = Player::instance->Camera->transform().forward();
  const std::vector<Vec3> books = Showing<Book>();
  const std::vector<Vec3> items = Showing<Item>();
  for (const Vec3& at : books)
    if (InSight(eye, forward, at)) memory_.Remember(Kind::Book, at);
  for (const Vec3& at : items)
    if (InSight(eye, forward, at)) memory_.Remember(Kind::Item, at);

  // Close by, it sees a remembered thing is gone (used, or taken away).
  std::vector<Vec3> gone;
  for (const PlaceMemory::Place& place : memory_.places()) {
    if (!Within(feet, place.at, kCheckGone)) continue;
    const std::vector<Vec3>& showing = place.kind == Kind::Book ? books : items;
    const bool there = std::any_of(showing.begin(), showing.end(), [&](const Vec3& at) {
      return glm::distance(at, place.at) < PlaceMemory::kSamePlace;
    });
    if (!there) gone.push_back(place.at);
  }
  for (const Vec3& at : gone) {
    memory_.Forget(at);
    if (goal_ && goal_->thing && glm::distance(goal_->at, at) < PlaceMemory::kSamePlace) goal_.reset();
  }
}

void HouseWalk::LookForGrandma(Vec3 eye) {
  const Vec3 forward = Player::instance->Camera->transform().forward();
  for (const Grandma* grandma : engine::FindObjectsOfType<Grandma>()) {
    const Vec3 at = grandma->transform().position();
    if (SeesHead(eye, forward, at + Vec3(0.0f, kHerHead, 0.0f))) grandma_.Noticed(at, engine::Time::time());
  }
}

std::optional<Vec3> HouseWalk::GrandmaWithin(Vec3 feet, float range) const {
  const std::optional<Vec3> at = grandma_.Remembered(engine::Time::time());
  if (at && glm::distance(*at, feet) < range) return at;
  return std::nullopt;
}

void HouseWalk::Visit(Vec3 feet) {
  for (Room& room : rooms_)
    if (room.Holds(feet)) room.visitedAt = engine::Time::time();
}

void HouseWalk::Choose(Vec3 feet, const Wants& wants) {
  std::optional<Goal> next;
  const auto wanted = [&](Kind kind) { return kind == Kind::Book ? wants.books : wants.items; };
  const std::optional<Vec3> grandma = GrandmaWithin(feet, kHearing);
  const auto place = memory_.Nearest(wanted, [&](Vec3 at) -> std::optional<float> {
    const std::optional<Vec3> stand = GaveUp(at) ? std::nullopt : StandPoint(at);
    return stand ? WayCost(feet, grandma, *stand) : std::nullopt;
  });
  const std::optional<Vec3> stand = place ? StandPoint(place->at) : std::nullopt;
  const bool inReach =
      stand && standingBy_ < kStandByFrames / 2 && WalkLength(feet, *stand).value_or(kAimFrom) < kAimFrom;
  // She is on it: unless what it wants is in reach, it makes for the room it leads her to most.
  if (const std::optional<Vec3> near = GrandmaWithin(feet, kGrandmaNear); near && !inReach) {
    next = HideFrom(Player::instance->Camera->transform().position(), feet, *near);
    if (!next) next = Refuge(feet, *near);
  } else if (stand) {
    next = Goal{.at = place->at, .thing = place->kind, .standAt = *stand};
  } else {
    // A room it is on its way to it goes on to, not away as soon as it steps in.
    if (goal_ && goal_->room >= 0) return;
    next = RoomToLookIn(feet, grandma);
  }
  const bool same = next && goal_ && glm::distance(next->at, goal_->at) < PlaceMemory::kSamePlace;
  if (same) return;
  goal_ = next;
  path_.clear();
  stuckTimes_ = 0;
  standingBy_ = 0;
}

// The room it has been in least lately, the nearest of those, away from her before all.
std::optional<HouseWalk::Goal> HouseWalk::RoomToLookIn(Vec3 feet, const std::optional<Vec3>& grandma) const {
  std::optional<Goal> next;
  float best = 0.0f;
  for (std::size_t i = 0; i < rooms_.size(); ++i) {
    const std::optional<Vec3> middle = engine::NavMesh::NearestPoint(rooms_[i].centre, 3.0f);
    if (!middle) continue;
    const std::optional<float> cost = WayCost(feet, grandma, *middle, kAwayFirst);
    if (!cost) continue;
    const float score = static_cast<float>(rooms_[i].visitedAt) * 1000.0f + *cost;
    if (!next || score < best) {
      next = Goal{.at = *middle, .room = static_cast<int>(i), .standAt = *middle};
      best = score;
    }
  }
  return next;
}

// The room it stays furthest ahead of her on the way to, running while she walks; the one it is
// already fleeing to while that stays nearly as good, as turning back and forth lets her close in.
std::optional<HouseWalk::Goal> HouseWalk::Refuge(Vec3 feet, Vec3 grandma) const {
  std::optional<Goal> refuge;
  float widest = 0.0f;
  std::optional<float> current;
  for (std::size_t i = 0; i < rooms_.size(); ++i) {
    const std::optional<Vec3> middle = engine::NavMesh::NearestPoint(rooms_[i].centre, 3.0f);
    if (!middle) continue;
    // Not the room it stands in: standing there is no flight.
    if (Within(feet, *middle, kFleeAtLeast)) continue;
    std::optional<float> lead = LeadOnTheWay(feet, grandma, *middle);
    if (!lead) continue;
    if (rooms_[i].ways < 2) *lead -= kDeadEnd;  // she follows it in, and it has no way on
    if (goal_ && goal_->refuge && goal_->room == static_cast<int>(i)) current = lead;
    if (!refuge || *lead > widest) {
      refuge = Goal{.at = *middle, .room = static_cast<int>(i), .standAt = *middle, .refuge = true};
      widest = *lead;
    }
  }
  if (current && *current > 0.0f && *current + kKeepFleeing >= widest) return goal_;
  return refuge;
}

// Where the thing at `thing` is taken from: a point of the mesh by it from whose eye nothing
// stands between (a book on a shelf against a wall is not taken through the wall).
std::optional<Vec3> HouseWalk::StandPoint(Vec3 thing) {
  for (const Reach& reach : reaches_)
    if (glm::distance(reach.thing, thing) < PlaceMemory::kSamePlace) return reach.standAt;
  std::optional<Vec3> best;
  float nearest = 0.0f;
  const auto consider = [&](const std::optional<Vec3>& at) {
    if (!at) return;
    const Vec3 eye = *at + Vec3(0.0f, kEyeHeight, 0.0f);
    if (glm::distance(eye, thing) > kTakeFrom || !Within(*at, thing, kAimFrom) || !ClearTo(eye, thing)) return;
    const float flat = Flat(*at, thing);
    if (!best || flat < nearest) {
      best = at;
      nearest = flat;
    }
  };
  consider(engine::NavMesh::NearestPoint(thing, 2.0f));
  for (const float out : {0.6f, 0.9f})
    for (int i = 0; i < 8; ++i) {
      const float angle = glm::radians(45.0f * static_cast<float>(i));
      consider(engine::NavMesh::NearestPoint(thing + Vec3(std::sin(angle), 0.0f, std::cos(angle)) * out, 1.0f));
    }
  reaches_.push_back({thing, best});
  return best;
}

bool HouseWalk::GaveUp(Vec3 thing) const {
  return std::any_of(givenUp_.begin(), givenUp_.end(), [&](const GivenUp& given) {
    return given.until > engine::Time::time() && glm::distance(given.at, thing) < PlaceMemory::kSamePlace;
  });
}

// A hiding place a few steps off, when she cannot see it go in: she is out of its sight, and it
// reaches the place well before her.
std::optional<HouseWalk::Goal> HouseWalk::HideFrom(Vec3 eye, Vec3 feet, Vec3 grandma) const {
  const Vec3 head = grandma + Vec3(0.0f, kHerHead, 0.0f);
  const auto blocked = engine::Physics::Raycast(eye, glm::normalize(head - eye), glm::distance(eye, head), 1u,
                                                engine::QueryTriggers::Ignore);
  if (!blocked || engine::Time::time() < hideAgainAt_) return std::nullopt;  // she is in sight, or it just hid
  std::optional<Goal> best;
  float nearest = kHideWithin;
  for (HidingPlace* place : engine::FindObjectsOfType<HidingPlace>()) {
    const Vec3 out = place->out.position;
    if (!Within(feet, out, kHideWithin)) continue;
    const std::optional<float> mine = WalkLength(feet, out);
    if (!mine || *mine > nearest) continue;
    const std::optional<float> hers = WalkLength(grandma, out);
    if (hers && *hers < *mine * kHerSpeedToRunning + Grandma::kSeesHidingWithin + kLeadWanted) continue;
    nearest = *mine;
    best = Goal{.at = out, .hide = *place, .standAt = out};
  }
  return best;
}

void HouseWalk::WaitHidden(Vec3 feet) {
  Hold(Key::W, false, walking_);
  Hold(Key::D, false, side_);
  look_.Lift();
  goal_.reset();
  path_.clear();
  if (hiddenAt_ < 0.0) hiddenAt_ = engine::Time::time();
  const bool far = !GrandmaWithin(feet, kOutWhenFar);
  hideNow_ = false;
  if (far || engine::Time::time() - hiddenAt_ > kLongestHide || using_) UseWhatLights();
}

void HouseWalk::Follow(Vec3 eye, Vec3 feet) {
  if (path_.empty()) {
    path_ = engine::NavMesh::CalculatePath(feet, goal_->standAt);
    corner_ = 1;
    if (path_.empty()) {
      GiveUpGoal();
      return;
    }
  }
  while (corner_ + 1 < path_.size() && Within(feet, path_[corner_], kAtCorner)) ++corner_;
  const Vec3 next = path_[std::min(corner_, path_.size() - 1)];
  // Carried off its way (past a turn at a run), with a wall now between it and the next corner: a
  // new way from where it is.
  if (frame_ % kCheckWayEvery == 0 && Blocked(feet, next)) {
    path_.clear();
    return;
  }
  const bool atEnd = corner_ + 1 >= path_.size() && Within(feet, next, kAtCorner);

  if (goal_->hide && Within(feet, goal_->at, kStandBy)) {
    // At the way out: face the place, and go in once the reticle is on it.
    const Vec3 inside = goal_->hide->inside.position;
    Hold(Key::W, false, walking_);
    Turn(YawOf(inside - eye), -glm::degrees(std::atan2(inside.y - eye.y, Flat(eye, inside))));
    const engine::SceneObject* on = InReach(eye, Player::instance->Camera->transform().forward());
    hideNow_ = on && on == &goal_->hide->sceneObject();
    return;
  }
  hideNow_ = false;
  // On the last leg to where it takes the thing from, it turns to the thing.
  const bool nearThing = goal_->thing && corner_ + 1 >= path_.size() && Within(feet, goal_->standAt, kAimFrom);
  if (!goal_->thing && !goal_->hide && atEnd) {
    rooms_.at(static_cast<std::size_t>(goal_->room)).visitedAt = engine::Time::time();
    goal_.reset();
    Hold(Key::W, false, walking_);
    lookAround_ = kLookAroundFrames;
    return;
  }
  const Vec3 toward = nearThing ? goal_->at + Vec3(0.0f, kThingHeight, 0.0f) : next;
  const float yaw = YawOf(toward - eye);
  const float pitch = nearThing ? -glm::degrees(std::atan2(toward.y - eye.y, Flat(eye, toward))) : 0.0f;
  Turn(yaw, pitch);

  const float facing = YawOf(Player::instance->Camera->transform().forward());
  const bool standBy = nearThing && (Within(feet, goal_->at, kStandBy) || atEnd);
  Hold(Key::W, !standBy && std::abs(Wrapped(yaw - facing)) < kWalkWithin, walking_);
  // What it cannot take from where it stands it leaves for a while, as a person would.
  standingBy_ = standBy ? standingBy_ + 1 : 0;
  if (standingBy_ > kStandByFrames) {
    std::erase_if(givenUp_, [](const GivenUp& given) { return given.until <= engine::Time::time(); });
    givenUp_.push_back({goal_->at, engine::Time::time() + kGiveUpFor});
    GiveUpGoal();
  }
}

void HouseWalk::CheckStuck(Vec3 feet) {
  if (sidestep_ > 0 && --sidestep_ == 0) Hold(Key::D, false, side_);
  if (frame_ % kStuckEvery != 0) return;
  const bool stuck = walking_ && Flat(feet, stuckFrom_) < kStuckMove;
  stuckFrom_ = feet;
  if (!stuck) return;
  path_.clear();
  sidestep_ = kSidestepFrames;
  Hold(Key::D, true, side_);
  if (++stuckTimes_ >= kStuckTries) GiveUpGoal();
}

void HouseWalk::GiveUpGoal() {
  if (!goal_) return;
  if (goal_->thing) memory_.Forget(goal_->at);
  if (goal_->room >= 0) rooms_.at(static_cast<std::size_t>(goal_->room)).visitedAt = engine::Time::time();
  goal_.reset();
  path_.clear();
  stuckTimes_ = 0;
  standingBy_ = 0;
}

void HouseWalk::Turn(float yaw, float pitch) {
  const InputManager& input = *Player::instance->inputManager;
  const float yawLeft = Wrapped(yaw - input.currentRotation.x);
  const float pitchLeft = pitch - input.currentRotation.y;
  look_.Drag(Vec2(yawLeft / input.sensitivityX, -pitchLeft / input.sensitivityY));
}

void HouseWalk::Hold(Key key, bool down, bool& held) {
  if (down == held) return;
  held = down;
  if (down)
    Input::KeyDown(key);
  else
    Input::KeyUp(key);
}

void HouseWalk::UseWhatLights() {
  if (using_) {
    Input::KeyUp(Key::Q);
    using_ = false;
    useCooldown_ = kUseCooldown;
    return;
  }
  if (useCooldown_ > 0) {
    --useCooldown_;
    return;
  }
  const engine::Ref<engine::SceneObject>& dot = Player::instance->interactiveRedDot;
  if (dot == nullptr || !dot->activeSelf()) return;
  // A wardrobe or a bed is for hiding in, when it means to.
  const engine::Transform& eye = Player::instance->Camera->transform();
  const engine::SceneObject* on = Player::instance->hiddenIn() ? nullptr : InReach(eye.position(), eye.forward());
  if (on && on->GetComponent<HidingPlace>() && !hideNow_) return;
  Input::KeyDown(Key::Q);
  using_ = true;
}

}  // namespace app::autoplay
