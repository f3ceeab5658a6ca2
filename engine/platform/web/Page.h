#pragma once
// The web page the game runs in (the web build only). The browser owns the frame loop: it asks
// for each frame and the engine steps then. The data folder lives in the browser's IndexedDB: it
// is copied in before the game starts and out again after every file the game writes there.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

class Page {
 public:
  // The page address's query, such as "?seed=2&ads=instant", or "" when it has none.
  static std::string Query();

  // A message over the page, also written to the console as an error.
  static void ShowMessage(std::string_view text);

  // Fills the data folder with what the browser keeps of it, then calls `ready`; from then on
  // each file written there is copied out.
  static void LoadDataFolder(std::function<void()> ready);

  // Hands the frames to the browser and returns at once. Each animation frame steps the engine
  // until a quit is asked for or maxFrames frames have run (all when negative); then the loop
  // stops, the quit is delivered (the records are saved) and `finished` runs. A tab that goes
  // hidden gets no animation frames, so it steps one frame at once to hear it.
  static void Run(std::unique_ptr<Engine> engine, std::int64_t maxFrames, std::function<void(Engine&)> finished);
};

}  // namespace engine
