#include "framework/media/PoolEvent.h"

#include <algorithm>

#include "framework/core/Delegate.h"
#include "framework/media/PoolManager.h"

namespace Pelk {

void PoolEvent::OnEnable() { PoolManager::instance->runningPools_.push_back(this); }

void PoolEvent::OnDisable() {
  PoolManager* manager = PoolManager::instance.get();
  if (!manager || !manager->sceneObject().activeInHierarchy()) return;
  auto& running = manager->runningPools_;
  const auto found = std::find(running.begin(), running.end(), this);
  if (found == running.end()) return;
  running.erase(found);
  // Not from inside the deactivation itself: the object is moved on a later frame.
  Delegate::Schedule(manager, 0.0f, [self = engine::Ref<PoolEvent>(this), holder = engine::Ref<PoolManager>(manager)] {
    if (self && holder) self->transform().SetParent(&holder->transform(), false);
  });
}

}  // namespace Pelk
