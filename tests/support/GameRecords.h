#pragma once
// The record store's fixture for the game's suites, where the level record is one more of the
// process-wide records to forget between tests.

#include "game/gameplay/Calculator.h"
#include "support/RecordStoreFixture.h"

namespace testsupport {

inline void ForgetGameRecords() {
  ForgetRecords();
  Calculator::Data::_instance.reset();
}

class GameRecordStoreFixture : public RecordStoreFixture {
 protected:
  GameRecordStoreFixture() { Calculator::Data::_instance.reset(); }
  ~GameRecordStoreFixture() override { Calculator::Data::_instance.reset(); }
};

}  // namespace testsupport
