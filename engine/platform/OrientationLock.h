#pragma once
// A game made for a screen held on its side, as a phone's orientation lock keeps it: while the
// screen is taller than wide the game is held (it stands still, as under a full-screen ad), and
// onTurned tells what shows the page that asks to turn the phone; once the screen is wide again
// the game goes on where it stood. It holds only while such a page is there (armed), so a game
// started upright loads up to the page. Add it after the platform server, which sizes the screen.

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Server.h"

namespace engine {

class OrientationLock final : public Server {
 public:
  static OrientationLock* current() { return Engine::exists() ? Engine::current().GetServer<OrientationLock>() : nullptr; }
  // After the window, which sizes the screen from its events.
  Stage stage() const override { return Stage::Platform; }

  // Set by the page that asks to turn the phone while it is there to show.
  bool armed = false;

  // The screen is taller than wide now.
  bool upright() const { return upright_; }
  // Raised when the screen turns: true when it is now taller than wide.
  Event<bool> onTurned;

  void ReadInput() override;
  bool HoldsGame() const override { return armed && upright_; }

 private:
  bool upright_ = false;
};

}  // namespace engine
