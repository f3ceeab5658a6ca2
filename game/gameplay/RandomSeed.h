#pragma once
// Seeds the process-wide random generator once, on its first frame, and keeps a table of noise
// values from which it picks level numbers. It lives for the whole process; it sits in the
// start-up scene so the seed comes before every draw of the game.

#include <cstdint>
#include <vector>

#include "framework/core/ManagerSingleton.h"

class RandomSeed : public Pelk::ManagerSingleton<RandomSeed> {
 public:
  std::int32_t seed = 0;

  // A level from 0 to targetLevel: targetLevel times the table's entry `noise`, rounded (halves
  // to even). From `noise` 100 on, a draw of 1 to targetLevel - 1. A negative `noise` throws
  // std::out_of_range.
  int GetRandomLevel(int noise, int targetLevel);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  static constexpr int maxNoise = 100;

  std::vector<float> noiseValues;
  // Frames counted up to maxNoise; every frame past it draws alike, so counting further would
  // only overflow.
  int level = 0;
};
