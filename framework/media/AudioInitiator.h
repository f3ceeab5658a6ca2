#pragma once
// Starts the sound service: the first initiator registers and survives scene loads, and the
// service's one-time start (its two sources) runs once per process.

#include "framework/core/ManagerSingleton.h"

namespace Pelk {

class AudioInitiator : public ManagerSingleton<AudioInitiator> {
 protected:
  void OnCreate() override;
};

}  // namespace Pelk
