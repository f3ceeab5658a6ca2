#pragma once
// The bot's own decisions, apart from the game so they can be checked alone: which sums it gets
// wrong, which remembered place it heads for, and where it knows Grandma to be.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace app::autoplay {

// Whether the bot gets its sum number `sum` (from 0) wrong on purpose: exactly one in every ten,
// at a place in each ten that the seed picks.
bool AnswersWrongly(std::int32_t seed, std::int64_t sum);

// What the bot has seen where: books and items. A book comes back where it was, so a place is
// known by where it is.
class PlaceMemory {
 public:
  enum class Kind { Book, Item };
  struct Place {
    Kind kind = Kind::Book;
    engine::Vec3 at{0.0f};
  };

  // Places nearer than this to each other are one.
  static constexpr float kSamePlace = 0.3f;

  void Remember(Kind kind, engine::Vec3 at);
  // Forgets the place at `at`, if it knows one there.
  void Forget(engine::Vec3 at);
  const std::vector<Place>& places() const { return places_; }

  // The place of a wanted kind that is nearest by `distance` (the way to walk there), skipping
  // those it calls unreachable (nullopt); nullopt when none is left.
  std::optional<Place> Nearest(const std::function<bool(Kind)>& wanted,
                               const std::function<std::optional<float>(engine::Vec3)>& distance) const;

 private:
  std::vector<Place> places_;
};

// Where the bot knows Grandma to be: where it last heard her steps or saw her, and when. A person
// knows no more: standing still she makes no sound, so he keeps away from where she last was.
class GrandmaMemory {
 public:
  // Game seconds the bot keeps away from where it last knew her.
  static constexpr double kRemembered = 15.0;

  void Noticed(engine::Vec3 at, double time);
  void Forget() { last_.reset(); }
  // Where it heard or saw her last, if that was a while ago at most.
  std::optional<engine::Vec3> Remembered(double time) const;

 private:
  struct Sign {
    engine::Vec3 at{0.0f};
    double time = 0.0;
  };
  std::optional<Sign> last_;
};

}  // namespace app::autoplay
