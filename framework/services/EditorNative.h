#pragma once
// The device services on a desktop: no share sheet and no vibrator, so each call says in the
// log what it would have done.

#include "framework/core/Scripton.h"
#include "framework/services/INative.h"

namespace Pelk {

class EditorNative : public Scripton<EditorNative>, public INative {
 public:
  void Share(const std::string& shareText, const std::string& shareSubject) override;
  void Vibrate(std::int64_t duration) override;
};

}  // namespace Pelk
