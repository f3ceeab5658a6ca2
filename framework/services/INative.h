#pragma once
// The device's share sheet and vibrator.

#include <cstdint>
#include <string>

namespace Pelk {

class INative {
 public:
  virtual ~INative() = default;
  // Offers `shareText` as a plain-text message on a share sheet titled `shareSubject`.
  virtual void Share(const std::string& shareText, const std::string& shareSubject) = 0;
  // `duration` in milliseconds, as the Android vibrator takes it.
  virtual void Vibrate(std::int64_t duration) = 0;
};

}  // namespace Pelk
