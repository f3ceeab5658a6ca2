/*
 * Share only writes a log line, and Vibrate returns without doing anything.
 */
#include "framework/services/iOSNative.h"

#include "engine/core/Log.h"

namespace Pelk {

void iOSNative::Share(const std::string& /*shareText*/, const std::string& /*shareSubject*/) {
  engine::Log::Info("IOS SHARE");
}

void iOSNative::Vibrate(std::int64_t /*duration*/) {}

}  // namespace Pelk
