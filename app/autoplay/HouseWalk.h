#pragma once
// The bot on the play screen: it looks about for books and items and remembers where it saw
// them, walks the navigation mesh to the nearest one it wants, the ones it reaches well before
// Grandma first (or, knowing of none, to the room it has been in least lately; with her close,
// to the room it reaches furthest ahead of her), turns to face the way with its look finger,
// walks with W, and uses what the reticle lights with Q, doors on its way too. It reads the world
// as the screen shows it and touches nothing but the input.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/autoplay/Choices.h"
#include "app/autoplay/LookDrag.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace app::autoplay {

class HouseWalk {
 public:
  struct Wants {
    bool books = true;
    bool items = true;
  };

  // Grandma nearer than this makes the bot run, and flee.
  static constexpr float kGrandmaNear = 8.0f;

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

    bool Holds(engine::Vec3 at) const {
      return at.x >= min.x && at.x <= max.x && at.z >= min.y && at.z <= max.y && at.y >= bottom && at.y < top;
    }
  };
  struct Goal {
    engine::Vec3 at{0.0f};
    std::optional<PlaceMemory::Kind> thing;  // none: a room to look about in
    int room = -1;
  };

  void See(engine::Vec3 eye, engine::Vec3 feet);
  void Visit(engine::Vec3 feet);
  void Choose(engine::Vec3 feet, const Wants& wants);
  std::optional<Goal> Refuge(engine::Vec3 feet, engine::Vec3 grandma) const;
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
  int useCooldown_ = 0;
};

}  // namespace app::autoplay
