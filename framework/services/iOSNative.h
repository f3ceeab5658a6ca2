#pragma once
// The device services of an iOS build: not there yet.

#include "framework/core/Scripton.h"
#include "framework/services/INative.h"

namespace Pelk {

class iOSNative : public Scripton<iOSNative>, public INative {
 public:
  void Share(const std::string& shareText, const std::string& shareSubject) override;
  void Vibrate(std::int64_t duration) override;
};

}  // namespace Pelk
