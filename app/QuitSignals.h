#pragma once
// SIGHUP, SIGINT and SIGTERM end the game as closing its window does: the quit event is
// delivered once and the records are saved. The handler only raises a flag; the QuitOnSignal
// server turns it into a quit request at the input step of the next frame.

#include "engine/core/Server.h"

namespace app {

// Installs the handlers, for the whole process.
void CatchQuitSignals();

class QuitOnSignal final : public engine::Driver {
 public:
  void ReadInput() override;
};

}  // namespace app
