#pragma once
// What the game tells the captions it made heard, in order, while this lives.

#include <vector>

#include "game/gameplay/HeardSound.h"

namespace testsupport {

class HeardSounds {
 public:
  HeardSounds() : id_(HeardSound::onHeard.Subscribe([this](const HeardSound& s) { sounds.push_back(s); }, "test")) {}
  ~HeardSounds() { HeardSound::onHeard.Unsubscribe(id_); }
  HeardSounds(const HeardSounds&) = delete;
  HeardSounds& operator=(const HeardSounds&) = delete;

  std::vector<HeardSound::Kind> kinds() const {
    std::vector<HeardSound::Kind> out;
    for (const HeardSound& s : sounds) out.push_back(s.kind);
    return out;
  }

  std::vector<HeardSound> sounds;

 private:
  engine::SubscriptionId id_;
};

}  // namespace testsupport
