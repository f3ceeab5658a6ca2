/*
 * Writes one log line per call in place of a device action; Share includes both strings, while
 * Vibrate leaves its duration out.
 */
#include "framework/services/EditorNative.h"

#include "engine/core/Log.h"
#include "framework/core/String.h"

namespace Pelk {

void EditorNative::Share(const std::string& shareText, const std::string& shareSubject) {
  engine::Log::Info(String::format("Dummy share called.\n Text: {0}, Subject: {1}", shareText, shareSubject));
}

void EditorNative::Vibrate(std::int64_t /*duration*/) { engine::Log::Info("Dummy vibrate called."); }

}  // namespace Pelk
