#pragma once
// The sounds a player must act on, told as the game makes them, so that captions can show them
// to a player who cannot hear them: Grandma's steps (every frame they are heard), a door, the
// countdown's last ticks, a book or an item taken.

#include <cstdint>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

struct HeardSound {
  enum class Kind : std::uint8_t { Footsteps, DoorOpens, DoorCloses, Tick, BookTaken, ItemTaken };

  Kind kind = Kind::Footsteps;
  std::optional<engine::Vec3> at;  // where it sounds in the house; none for the player's own doing
  float loudness = 1.0f;           // 1 close by, falling to 0 at the far end of its range
  int seconds = 0;                 // a tick's: the countdown as it shows

  static inline engine::Event<const HeardSound&> onHeard;
  static void Tell(const HeardSound& sound) { onHeard.Invoke(sound); }
};
