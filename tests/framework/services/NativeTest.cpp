// Share and vibration: the exact bridge calls on Android, and the log lines on a desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "framework/services/AndroidNative.h"
#include "framework/services/EditorNative.h"
#include "framework/services/Native.h"
#include "support/EngineFixture.h"
#include "support/RecordingAndroidBridge.h"

namespace {

using Calls = std::vector<std::string>;

// The recording bridge is registered for the desktop test as well, so that test can show the entry
// point never reaches it.
class NativeTest : public testsupport::EngineFixture {
 protected:
  // This initializer adds the bridge before a test body runs, so even the first native call is
  // recorded.
  testsupport::RecordingAndroidBridge& bridge_ = engine().AddServer<testsupport::RecordingAndroidBridge>();
  engine::LogCapture log_;
};

// The whole list is compared, so an extra, missing or reordered call fails too. `#n` numbers the
// objects the bridge hands out. The chooser takes #1, the intent itself, and not #2 to #4, which
// its setters return. The subject travels only as the chooser's title; no extra of the intent
// carries it.
TEST_F(NativeTest, AShareSendsThePlainTextAloneOnASheetTitledWithTheSubject) {
  Pelk::AndroidNative::instance().Share("I escaped the dark house!", "Dark Sums");
  EXPECT_EQ(bridge_.calls,
            (Calls{
                "FindClass android.content.Intent",
                "NewObject android.content.Intent() -> #1",
                "GetStaticString class:android.content.Intent ACTION_SEND",
                R"(Call #1.setAction("android.content.Intent.ACTION_SEND") -> #2)",
                "Call #1.setType(\"text/plain\") -> #3",
                "GetStaticString class:android.content.Intent EXTRA_TEXT",
                R"(Call #1.putExtra("android.content.Intent.EXTRA_TEXT", "I escaped the dark house!") -> #4)",
                "FindClass com.darksums.engine.HostActivity",
                "GetStaticObject class:com.darksums.engine.HostActivity currentActivity -> #5",
                R"(CallStatic class:android.content.Intent.createChooser(#1, "Dark Sums") -> #6)",
                "CallVoid #5.startActivity(#6)",
            }));
}

// Zero is the edge case: it must reach `vibrate` as it is, neither skipped nor raised to a
// minimum. The vibrator is asked of the current activity, so that object has to be fetched first.
TEST_F(NativeTest, AVibrationAsksTheActivityForTheVibratorAndPassesTheDurationUnchanged) {
  Pelk::AndroidNative::instance().Vibrate(0);
  EXPECT_EQ(bridge_.calls, (Calls{
                               "FindClass com.darksums.engine.HostActivity",
                               "GetStaticObject class:com.darksums.engine.HostActivity currentActivity -> #1",
                               R"(Call #1.getSystemService("vibrator") -> #2)",
                               "CallVoid #2.vibrate(0)",
                           }));
}

TEST_F(NativeTest, OnADesktopTheEntryPointOnlySaysWhatItWouldDo) {
  Pelk::Native::instance().Share("I escaped!", "Dark Sums");
  Pelk::Native::instance().Vibrate(300);
  const std::vector<engine::LogLine> lines = log_.lines();
  // A fatal check, because the next lines index both entries.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "Dummy share called.\n Text: I escaped!, Subject: Dark Sums");
  EXPECT_EQ(lines[1].text, "Dummy vibrate called.");
  EXPECT_TRUE(bridge_.calls.empty());
  // The desktop calls leave an object of this name in the scene.
  EXPECT_NE(engine::FindByName("----------EditorNative----------"), nullptr);
}

}  // namespace
