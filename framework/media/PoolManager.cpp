/*
 * Starts the pools together with the manager and returns the pre-made objects in use to idle.
 */
#include "framework/media/PoolManager.h"

#include "framework/media/Pool.h"

namespace Pelk {

void PoolManager::OnCreate() {
  ManagerSingleton<PoolManager>::OnCreate();
  // Comes after the base call because the objects built here register through
  // PoolManager::instance.
  Pool::Init();
}

void PoolManager::StopAll() {
  for (std::size_t i = runningPools_.size(); i-- > 0;) {
    if (i >= runningPools_.size()) continue;  // an earlier deactivation took more than itself
    // A copy, because the deactivation below erases the element through PoolEvent::OnDisable.
    const engine::Ref<PoolEvent> running = runningPools_[i];
    if (!running) {
      runningPools_.erase(runningPools_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    running->transform().SetParent(&transform(), true);
    running->sceneObject().SetActive(false);
  }
}

}  // namespace Pelk
