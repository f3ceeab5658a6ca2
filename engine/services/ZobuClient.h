#pragma once
// The Zobu network's client: started once with the game's id, it says whether a placement is
// ready and shows full-screen placements and the banner. A client not started has nothing ready.

#include <string>
#include <string_view>

#include "engine/services/RunningService.h"

namespace engine {

class ZobuClient {
 public:
  virtual ~ZobuClient() = default;

  // The running engine's client, or nullptr.
  static ZobuClient* current() { return RunningService<ZobuClient>(); }

  virtual void Initialize(std::string gameId, bool testMode) = 0;
  virtual bool IsReady(std::string_view placementId) const = 0;
  // A full-screen placement; one that is not ready shows nothing.
  virtual void Show(std::string_view placementId) = 0;
  virtual void ShowBanner(std::string_view placementId) = 0;
};

}  // namespace engine
