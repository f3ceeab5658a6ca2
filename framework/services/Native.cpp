/*
 * Forwards each call to the one implementation picked at compile time, so callers need no platform
 * checks.
 */
#include "framework/services/Native.h"

#ifdef __ANDROID__
#include "framework/services/AndroidNative.h"
#else
#include "framework/services/EditorNative.h"
#endif

namespace Pelk {
namespace {

// Only the chosen implementation's header is included, so the other class must not be named
// outside its own branch.
INative& Platform() {
#ifdef __ANDROID__
  return AndroidNative::instance();
#else
  return EditorNative::instance();
#endif
}

}  // namespace

void Native::Share(const std::string& shareText, const std::string& shareSubject) {
  Platform().Share(shareText, shareSubject);
}

void Native::Vibrate(std::int64_t duration) { Platform().Vibrate(duration); }

}  // namespace Pelk
