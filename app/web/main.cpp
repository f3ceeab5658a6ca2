// The game in a web page. The page's address gives the options (?seed=N&ads=MODE&autoplay=MODE
// &frames=N), the browser drives the frames, and the records live in the browser's storage.
#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/autoplay/Autoplayer.h"
#include "app/scenes/house/HouseLayout.h"
#include "app/script/ScreenReading.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/platform/web/Page.h"
#include "game/gameplay/QuestBank.h"

namespace {

// Where the page's files put the assets.
constexpr const char* kAssets = "/assets";

app::CommandLine options;

void Start() {
  std::unique_ptr<engine::Engine> game;
  try {
    game = app::MakeGame(options);
  } catch (const engine::WindowError& e) {
    engine::Page::ShowMessage(std::string("darksums: ") + e.what() + " (the game needs a browser with WebGL 2)");
    return;
  }
  engine::Page::Run(std::move(game), options.frames, [](engine::Engine& game) {
    if (const auto* bot = game.GetServer<app::autoplay::Autoplayer>())
      std::cout << bot->report().JsonLine() << std::endl;
  });
}

}  // namespace

// Where a finger would press the showing button `name`, as "X Y" in fractions of the screen from
// its top left, or "" when none shows: what the page's test taps, read as scripted input reads it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* darksums_showing_button(const char* name) {
  static std::string place;
  place.clear();
  if (!engine::Engine::exists()) return place.c_str();
  if (const auto centre = app::script::ShownButton(name))
    place = std::to_string(centre->x / static_cast<float>(engine::Screen::width())) + " " +
            std::to_string(1.0f - centre->y / static_cast<float>(engine::Screen::height()));
  return place.c_str();
}

int main() {
  const app::ParseResult parsed = app::ParsePageQuery(engine::Page::Query());
  if (!parsed.options) {
    engine::Page::ShowMessage("darksums: " + parsed.error + "\n" + app::PageUsageLine());
    return 2;
  }
  options = *parsed.options;
  options.steadyFrames = options.seed || options.autoplay;
  engine::Assets::folder(kAssets);
  try {
    app::scenes::HouseLayout::Shipped();
    QuestBank::Shipped();
  } catch (const app::scenes::HousePlanError& e) {
    engine::Page::ShowMessage(e.what());
    return 1;
  } catch (const QuestBankError& e) {
    engine::Page::ShowMessage(e.what());
    return 1;
  }
  engine::Page::LoadDataFolder(Start);
  return 0;
}
