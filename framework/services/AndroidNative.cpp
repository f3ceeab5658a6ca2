/*
 * Both calls fetch the host's current activity over the bridge and then drive Android objects by
 * class and method name. Share builds an ACTION_SEND intent, wraps it in a chooser and starts that
 * from the activity; Vibrate asks the activity for the system service and calls it. The names are
 * plain strings, so the compiler does not check them or their arguments against Android's
 * signatures.
 */
#include "framework/services/AndroidNative.h"

#include "engine/services/AndroidBridge.h"

namespace Pelk {
namespace {

using engine::AndroidBridge;
using engine::AndroidObject;

AndroidObject CurrentActivity(AndroidBridge& bridge) {
  return bridge.GetStaticObject(bridge.FindClass(AndroidBridge::kHostClass), "currentActivity");
}

}  // namespace

void AndroidNative::Share(const std::string& shareText, const std::string& shareSubject) {
  AndroidBridge& bridge = engine::RequiredService<AndroidBridge>();
  const engine::AndroidClass intentClass = bridge.FindClass("android.content.Intent");
  const AndroidObject intent = bridge.NewObject("android.content.Intent", {});
  // The values of ACTION_SEND and EXTRA_TEXT are read from the Intent class at run time, so no
  // copy of them is kept here.
  bridge.Call(intent, "setAction", {bridge.GetStaticString(intentClass, "ACTION_SEND")});
  bridge.Call(intent, "setType", {std::string("text/plain")});
  bridge.Call(intent, "putExtra", {bridge.GetStaticString(intentClass, "EXTRA_TEXT"), shareText});
  const AndroidObject activity = CurrentActivity(bridge);
  // The subject titles the sheet; the message holds the text alone.
  const AndroidObject chooser = bridge.CallStatic(intentClass, "createChooser", {intent, shareSubject});
  bridge.CallVoid(activity, "startActivity", {chooser});
}

void AndroidNative::Vibrate(std::int64_t duration) {
  AndroidBridge& bridge = engine::RequiredService<AndroidBridge>();
  const AndroidObject activity = CurrentActivity(bridge);
  const AndroidObject vibrator = bridge.Call(activity, "getSystemService", {std::string("vibrator")});
  bridge.CallVoid(vibrator, "vibrate", {duration});
}

}  // namespace Pelk
