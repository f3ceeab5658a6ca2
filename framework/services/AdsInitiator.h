#pragma once
// The base of the components that start an ad network's service: the first of each kind
// registers and survives scene loads, and on its first frame it starts its network. Each
// network's one-time guard makes a second start harmless.

#include "framework/core/ManagerSingleton.h"

template <class T>
class AdsInitiator : public Pelk::ManagerSingleton<T> {
 public:
  virtual void Init() = 0;

 protected:
  void OnStart() override { Init(); }
};
