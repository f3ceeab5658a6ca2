#pragma once
// The device services on Android, through the engine's bridge to the Android runtime: the share
// sheet of an ACTION_SEND intent, and the "vibrator" system service.

#include "framework/core/Scripton.h"
#include "framework/services/INative.h"

namespace Pelk {

class AndroidNative : public Scripton<AndroidNative>, public INative {
 public:
  void Share(const std::string& shareText, const std::string& shareSubject) override;
  void Vibrate(std::int64_t duration) override;
};

}  // namespace Pelk
