#pragma once
// The entry point of the device services: it forwards to the platform's own, AndroidNative on
// Android and EditorNative on a desktop.

#include "framework/core/Scripton.h"
#include "framework/services/INative.h"

namespace Pelk {

class Native : public Scripton<Native>, public INative {
 public:
  void Share(const std::string& shareText, const std::string& shareSubject) override;
  void Vibrate(std::int64_t duration) override;
};

}  // namespace Pelk
