#pragma once
// The record store's fixture for the game's suites, where the game's records (the level record,
// the game settings) are more of the process-wide records to forget between tests.

#include "game/gameplay/Calculator.h"
#include "game/gameplay/GameSettings.h"
#include "support/RecordStoreFixture.h"

namespace testsupport {

inline void ForgetGameRecords() {
  ForgetRecords();
  Calculator::Data::_instance.reset();
  GameSettings::Data::_instance.reset();
}

class GameRecordStoreFixture : public RecordStoreFixture {
 protected:
  GameRecordStoreFixture() { ForgetGameRecords(); }
  ~GameRecordStoreFixture() override { ForgetGameRecords(); }
};

}  // namespace testsupport
