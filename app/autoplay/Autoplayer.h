#pragma once
// The autoplay bot (--autoplay MODE): plays the game as a person would, through the input layer
// only. It runs at the input step ahead of the platform, so what it feeds takes effect in the
// same frame, as the script player's does. It presses what the screens show (the menus to choose
// its mode, ad close buttons, tutorials, revives, more time), types the answers on the keypad,
// one in ten wrong on purpose, and plays the house with a HouseWalk. At a victory it quits as a
// closed window does; report() tells how the run went.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/AutoplayMode.h"
#include "app/autoplay/AutoplayReport.h"
#include "app/autoplay/HouseWalk.h"
#include "engine/core/Math.h"
#include "engine/core/Server.h"
#include "engine/ui/Button.h"

namespace app::autoplay {

class Autoplayer final : public engine::Driver {
 public:
  // The finger that presses buttons: beside the look finger, far from a touch screen's.
  static constexpr int kFinger = 30;

  Autoplayer(AutoplayMode mode, std::int32_t seed);

  void ReadInput() override;

  // The run so far, or to its end once the game has stopped.
  AutoplayReport report() const;

 private:
  void Count();
  std::optional<engine::Vec2> Shown(std::string_view button) const;
  bool Press(std::string_view button);
  void TypeAnswer();
  void PlayHouse();
  void Quit();

  HouseWalk walk_;
  std::vector<engine::Button*> buttons_;  // the scene's buttons, gathered once a frame
  AutoplayReport report_;
  bool finished_ = false;
  bool pressing_ = false;  // a press's finger is down, to come up this frame
  engine::Vec2 pressAt_{0.0f};
  std::optional<double> chosenAt_;   // game time of the mode choice
  std::vector<std::string> typing_;  // the keypad buttons of the answer being typed
  std::size_t typed_ = 0;
  std::int64_t sums_ = 0;  // answers begun
  bool caught_ = false;
  bool hidden_ = false;
  double adShownAt_ = -1.0;
  int heldItems_ = 0;
};

}  // namespace app::autoplay
