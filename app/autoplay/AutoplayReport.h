#pragma once
// What the autoplay bot tells at the end of its run: one JSON object on one line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayMode.h"

namespace app::autoplay {

struct AutoplayReport {
  AutoplayMode mode = AutoplayMode::Story;
  std::int32_t seed = 0;
  std::int64_t frames = 0;
  int books = 0;   // finished books that count, as the book counter shows them
  int target = 0;  // books the game asks for
  int items = 0;   // items picked up
  int catches = 0;
  int revives = 0;
  int adsShown = 0;          // full-screen ads
  double gameSeconds = 0.0;  // of game time since the mode was chosen
  bool victory = false;
  int hides = 0;  // times it went into a hiding place
  // Game seconds since the mode was chosen: the mode's page closed, each catch, each get-up.
  std::optional<double> pageClosedAt;
  std::vector<double> caughtAt, upAt;

  // {"mode":"story","seed":1,...,"victory":true,"hides":0,"pageClosed":2.5,"caught":[..],"up":[..]},
  // without a line end; "pageClosed" is null before the page closes.
  std::string JsonLine() const;
};

}  // namespace app::autoplay
