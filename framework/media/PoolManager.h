#pragma once
// The manager of the pools: starts the Pool asset when it is created, holds the idle pooled
// objects under itself and knows which are in use, so it can stop them all at once.

#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/ManagerSingleton.h"
#include "framework/media/PoolEvent.h"

namespace Pelk {

class PoolManager : public ManagerSingleton<PoolManager> {
 public:
  // The pre-made objects in use, in the order they were taken.
  const std::vector<engine::Ref<PoolEvent>>& runningPools() const { return runningPools_; }

  // Deactivates every pre-made object in use, the last taken first, each moved under the manager
  // where it stands.
  void StopAll();

 protected:
  void OnCreate() override;

 private:
  friend class PoolEvent;
  std::vector<engine::Ref<PoolEvent>> runningPools_;
};

}  // namespace Pelk
