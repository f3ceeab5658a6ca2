/*
 * The bot's small decisions and memories: which sums to get wrong, what was seen where, and where
 * Grandma was last noticed. They work only on what they are passed and have kept, with times and
 * distances coming from the caller.
 */
#include "app/autoplay/Choices.h"

#include <algorithm>

namespace app::autoplay {

bool AnswersWrongly(std::int32_t seed, std::int64_t sum) {
  constexpr std::int64_t kOneIn = 10;
  // The remainder of a negative seed is negative, so ten is added: -3 gives 7, and sums 7, 17 and
  // 27 go wrong.
  const std::int64_t place = ((seed % kOneIn) + kOneIn) % kOneIn;
  return sum % kOneIn == place;
}

void PlaceMemory::Remember(Kind kind, engine::Vec3 at) {
  // A spot seen again takes the new kind and position and is not listed twice.
  for (Place& place : places_)
    if (glm::distance(place.at, at) < kSamePlace) {
      place = {kind, at};
      return;
    }
  places_.push_back({kind, at});
}

void PlaceMemory::Forget(engine::Vec3 at) {
  std::erase_if(places_, [&](const Place& place) { return glm::distance(place.at, at) < kSamePlace; });
}

std::optional<PlaceMemory::Place> PlaceMemory::Nearest(
    const std::function<bool(Kind)>& wanted, const std::function<std::optional<float>(engine::Vec3)>& distance) const {
  std::optional<Place> nearest;
  float best = 0.0f;
  for (const Place& place : places_) {
    if (!wanted(place.kind)) continue;
    const std::optional<float> way = distance(place.at);
    // Places without a way are passed over, and on a tie the one earlier in the list stays.
    if (way && (!nearest || *way < best)) {
      nearest = place;
      best = *way;
    }
  }
  return nearest;
}

void GrandmaMemory::Noticed(engine::Vec3 at, double time) { last_ = Sign{at, time}; }

std::optional<engine::Vec3> GrandmaMemory::Remembered(double time) const {
  // A sign exactly kRemembered old still counts.
  if (!last_ || time - last_->time > kRemembered) return std::nullopt;
  return last_->at;
}

}  // namespace app::autoplay
