#pragma once
// Starts the Zobu network's client with the game's id, once a process, then shows the network's
// banner as soon as it is ready, asking every 0.5 s of game time (so not while the clock stands).

#include <string>

#include "engine/core/Routine.h"
#include "framework/core/ManagerSingleton.h"

class ZobuBannerAds : public Pelk::ManagerSingleton<ZobuBannerAds> {
 public:
  std::string bannerPlacement = "banner";
  bool testMode = false;
  std::string gameIDAndroid;
  std::string gameIDiOS;

  const std::string& gameID() const { return gameIDAndroid; }

 protected:
  void OnStart() override;

 private:
  engine::Routine ShowBannerWhenReady();
};
