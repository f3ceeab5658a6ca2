#pragma once
// The bot on the play screen: it looks about for books and items and remembers where it saw
// them, walks the navigation mesh to the nearest one it wants, the ones it reaches well before
// Grandma first (or, knowing of none, to the room it has been in least lately; with her close,
// to the room it reaches furthest ahead of her), turns to face the way with its look finger,
// walks with W, and uses what the reticle lights with Q, doors on its way too. With her near and
// out of its sight it may hide in a wardrobe or under a bed close by, and comes out once her steps
// sound far. It reads the world as the screen shows it and hears her steps (where she is, within
// the sound's range), and touches nothing but the input.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/autoplay/Choices.h"
#include "app/autoplay/LookDrag.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class HidingPlace;

namespace app::autoplay {

class HouseWalk {
 public:
  struct Wants {
    bool books = true;
    bool items = true;
  };

  // Grandma nearer than this makes the bot run, and flee.
  static constexpr float kGrandmaNear = 8.0f;
  // Her steps are heard this far: the range of their sound.
  static constexpr float kHearing = 25.0f;

  HouseWalk();

  // One frame of play. Returns whether the bot wants to be running.
  bool Play(const Wants& wants);
  // Lets go of every key and the look finger, as when a screen covers the house.
  void Stop();

 private:
  struct Room {
    engine::Vec3 centre{0.0f};          // on its floor
    engine::Vec2 min{0.0f}, max{0.0f};  // x and z
    float bottom = 0.0f, top = 0.0f;    // the heights its storey holds
    double visitedAt = -1.0;            // game seconds; never yet: below 0
    int ways = 0;                       // doorways and stairs out of it

    bool Holds(engine::Vec3 at) const {
      return at.x >= min.x && at.x <= max.x && at.z >= min.y && at.z <= max.y && at.y >= bottom && at.y < top;
    }
  };
  struct Goal {
    engine::Vec3 at{0.0f};
    std::optional<PlaceMemory::Kind> thing;  // none: a room to look about in
    int room = -1;
    engine::Ref<HidingPlace> hide;  // a place to hide in, `at` its way out
    engine::Vec3 standAt{0.0f};     // for a thing: where it is taken from; else `at`
    bool refuge = false;            // a room it flees to
  };
  // Where a remembered thing can be taken from, once worked out.
  struct Reach {
    engine::Vec3 thing{0.0f};
    std::optional<engine::Vec3> standAt;  // none: from nowhere it can walk to
  };
  struct GivenUp {
    engine::Vec3 at{0.0f};
    double until = 0.0;  // game seconds
  };

  void See(engine::Vec3 eye, engine::Vec3 feet);
  void Visit(engine::Vec3 feet);
  void Choose(engine::Vec3 feet, const Wants& wants);
  std::optional<Goal> Refuge(engine::Vec3 feet, engine::Vec3 grandma) const;
  std::optional<Goal> RoomToLookIn(engine::Vec3 feet, const std::optional<engine::Vec3>& grandma) const;
  std::optional<engine::Vec3> StandPoint(engine::Vec3 thing);
  bool GaveUp(engine::Vec3 thing) const;
  std::optional<Goal> HideFrom(engine::Vec3 eye, engine::Vec3 feet, engine::Vec3 grandma) const;
  // In hiding: out again once her steps sound far, or after a while.
  void WaitHidden(engine::Vec3 feet);
  void Follow(engine::Vec3 eye, engine::Vec3 feet);
  void CheckStuck(engine::Vec3 feet);
  void GiveUpGoal();
  void Turn(float yaw, float pitch);
  void Hold(engine::Key key, bool down, bool& held);
  void UseWhatLights();

  PlaceMemory memory_;
  std::vector<Room> rooms_;
  std::optional<Goal> goal_;
  std::vector<engine::Vec3> path_;
  std::size_t corner_ = 0;
  std::int64_t frame_ = 0;
  engine::Vec3 lastFeet_{0.0f};
  engine::Vec3 stuckFrom_{0.0f};
  int stuckTimes_ = 0;
  int sidestep_ = 0;  // frames of sidestep left
  LookDrag look_;
  bool walking_ = false, side_ = false, using_ = false;
  bool hideNow_ = false;  // the reticle is on the place it means to hide in
  int useCooldown_ = 0;
  int lookAround_ = 0;  // frames of turning on the spot left
  double hiddenAt_ = -1.0;
  double hideAgainAt_ = 0.0;  // game seconds
  std::vector<Reach> reaches_;
  std::vector<GivenUp> givenUp_;
  int standingBy_ = 0;  // frames it has stood by the thing it wants without taking it
};

}  // namespace app::autoplay
