#pragma once
// Sits on every pre-made pooled object and tells the pool manager when the object comes into use
// and when it goes idle, so the manager can stop everything at once and gather idle objects.

#include "engine/core/Component.h"

namespace Pelk {

class PoolEvent : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Pelk
