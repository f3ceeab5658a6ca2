#pragma once
// Four game settings, assets/resources/GameConfig.json. Nothing in the game reads them yet.

#include <cstdint>

#include "framework/core/ScriptableSingleton.h"
#include "framework/persistence/RecordJson.h"

class GameConfig : public Pelk::ScriptableSingleton<GameConfig> {
 public:
  class Data {
   public:
    bool isTestMode = true;
    bool isInvicible = true;
    float adsFrequency = 5.0f;
    std::int32_t maxLevel = 5;

    PELK_RECORD_FIELDS(Data, isTestMode, isInvicible, adsFrequency, maxLevel)
  };

  Data data;

  PELK_RECORD_FIELDS(GameConfig, data)
};
