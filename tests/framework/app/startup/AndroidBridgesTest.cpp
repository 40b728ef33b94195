// The bridges to the makers' Android classes, against their fakes: the main activity and its
// intent, sharing, the device-information callback, the battery facts, the plain log and the
// screen recorder.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Loom.h"
#include "framework/app/startup/AndroidBatteryInfo.h"
#include "framework/app/startup/AndroidInfoCallback.h"
#include "framework/app/startup/NativeLogHelper.h"
#include "framework/app/startup/NativeShareHelper.h"
#include "framework/app/startup/VarnokAndroidActivity.h"
#include "framework/app/startup/VarnokScreenRecorderAndroid.h"
#include "framework/app/startup/VideoRecordingHelper.h"
#include "platform/engine/android/FakeMainActivity.h"
#include "platform/engine/android/FakeScreenRecorder.h"
#include "tests/core/UpdateLoopFixture.h"

using namespace Framework;
using namespace Engine::Android;

namespace {

// Puts fakes in the place of the Java classes that the bridges call, then checks what arrives on
// the fake side, what comes back and what is logged. The fixture names the fakes as the bridges
// will look them up, and a test registers them itself, since some cases need the class to be
// absent. The activity and recorder bridges hold static state between calls, so TearDown
// unregisters the fakes and makes the bridges forget them. Work from other threads becomes visible
// when Frame runs the main loop.
constexpr const char* kActivityError = "Invalid mainActivityType, please check your AndroidManifest.xml and use ";

class AndroidBridgesTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        // The names come from the bridges themselves, so a lookup finds the fake whatever class
        // name the bridge uses.
        activity.className = VarnokAndroidActivity::activityClassName();
        recorder.className = VarnokScreenRecorderAndroid::screenRecordClass();
    }
    void TearDown() override {
        activity.Unregister();
        recorder.Unregister();
        // Unregistering alone is not enough: a bridge keeps what it has found, and the next test
        // would go on talking to the fake of this one.
        VarnokAndroidActivity::Forget();
        VarnokScreenRecorderAndroid::Reset();
        UpdateLoopTest::TearDown();
    }
    FakeMainActivity activity;
    FakeScreenRecorder recorder;
};

TEST_F(AndroidBridgesTest, AnActivityOfAnotherClassIsStillGivenWithTheErrorLoggedOnEveryCall) {
    activity.reportedClassName = "com.other.Activity";
    activity.Register();
    const auto first = VarnokAndroidActivity::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(VarnokAndroidActivity::Instance(), first);
    // Two calls give two log lines, although both return the same instance.
    EXPECT_EQ(LoggedWith(kActivityError + VarnokAndroidActivity::activityClassName() + " if you want"), 2);

    VarnokAndroidActivity::Forget();
    activity.reportedClassName.clear();
    activity.Register();
    EXPECT_NE(VarnokAndroidActivity::Instance(), nullptr);
    // The log still holds the two earlier lines, so a count that stays at 2 means that the
    // matching class added none.
    EXPECT_EQ(LoggedWith(kActivityError), 2);
}

TEST_F(AndroidBridgesTest, TheIntentUriIsTheLaunchDataWhenThereIsAny) {
    struct Case {
        bool hasIntent;
        std::optional<std::string> dataUri;
        std::optional<std::string> expected;
    };
    // An empty URI is treated like an absent one, so callers need to test for nullopt only. The
    // last case has no intent at all and must give nullopt as well instead of failing.
    for (const Case& c : {Case{true, "com.varnok.cellblock://open?x=1", "com.varnok.cellblock://open?x=1"},
                          Case{true, std::nullopt, std::nullopt}, Case{true, "", std::nullopt},
                          Case{false, std::nullopt, std::nullopt}}) {
        SCOPED_TRACE(c.dataUri.value_or("(none)"));
        // The activity found in the previous case is kept by the bridge, so it is dropped before
        // the fake is set up and registered anew.
        VarnokAndroidActivity::Forget();
        activity.launch.hasIntent = c.hasIntent;
        activity.launch.dataUri = c.dataUri;
        activity.Register();
        EXPECT_EQ(VarnokAndroidActivity::GetIntent() != nullptr, c.hasIntent);
        EXPECT_EQ(VarnokAndroidActivity::GetIntentUri(), c.expected);
    }
    activity.Unregister();
    VarnokAndroidActivity::Forget();
    // Without the class there is an exception and not an empty result, which keeps a broken set-up
    // apart from a start without launch data.
    EXPECT_THROW(VarnokAndroidActivity::GetIntentUri(), AndroidJavaException);
}

TEST_F(AndroidBridgesTest, SharingPassesTheFiveValuesToTheActivity) {
    activity.Register();
    NativeShareHelper::ShareFile("Clip", "/videos/a.mp4", "video/mp4", "Share with");
    NativeShareHelper::ShareText("Hi", "come play", "Pick");
    NativeShareHelper::ShareUrl("Link", "https://cellblock.example/x", "Pick");
    // The order is title, text, files, MIME type and chooser title. A file share leaves the text
    // empty, while text and URL shares pass null for the files and go out as text/plain, the URL
    // in the place of the text.
    const std::vector<std::vector<JavaValue>> expected = {
        {std::string("Clip"), std::string(""), std::vector<std::string>{"/videos/a.mp4"}, std::string("video/mp4"),
         std::string("Share with")},
        {std::string("Hi"), std::string("come play"), JavaValue(), std::string("text/plain"), std::string("Pick")},
        {std::string("Link"), std::string("https://cellblock.example/x"), JavaValue(), std::string("text/plain"),
         std::string("Pick")},
    };
    EXPECT_EQ(*activity.shares, expected);

    // A class whose current activity is null: nothing to share with, logged.
    auto empty = std::make_shared<JavaClass>();
    empty->SetStatic("currentActivity", JavaValue());
    // Registered under the same name without a Forget in between, so the share has to ask for the
    // current activity again instead of using the one that served the shares above.
    JavaClass::Register(activity.className, empty);
    NativeShareHelper::ShareText("Hi", "again", "Pick");
    EXPECT_EQ(LoggedWith("Cannot share without the main activity"), 1);
    EXPECT_EQ(VarnokAndroidActivity::GetActivity(), nullptr);
}

TEST_F(AndroidBridgesTest, AdvertisingIdResultsReachTheMainThread) {
    // Must come before the callbacks, which hand their results to this queue from another thread.
    Loom::Initialize();  // the main thread's queue, which the start-up brings up
    auto callback = std::make_shared<AndroidInfoCallback>();
    std::vector<std::string> heard;
    const std::thread::id main = std::this_thread::get_id();
    callback->onGetAdvertisingIdComplete = [&](const std::string& id) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        heard.push_back("id " + id);
    };
    callback->onGetAdvertisingIdFail = [&](const std::string& error) { heard.push_back("fail " + error); };
    // The results are reported from a second thread, as a plugin would do it. The join makes
    // reading the list afterwards free of races and proves that both calls have returned.
    std::thread plugin([&] {
        callback->Call(DeviceInfoCallback::kComplete, {std::string("ad-1")});
        callback->Call(DeviceInfoCallback::kFail, {std::string("no service")});
    });
    plugin.join();
    // Nothing has been heard although both calls are done: they only queued their results, and the
    // next frame delivers them in the order they came.
    EXPECT_TRUE(heard.empty());
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"id ad-1", "fail no service"}));
}

TEST_F(AndroidBridgesTest, BatteryFactsAreNotAvailableAndTheNativeLogKeepsBraces) {
    // -1 stands for a value that is not available; callers must not take it for a temperature or a
    // charge.
    EXPECT_EQ(AndroidBatteryInfo::GetTemperature(), -1);
    EXPECT_EQ(AndroidBatteryInfo::GetPercent(), -1);
    // The text must not pass through a formatter as a pattern, where {0} would be replaced and
    // {max} could not be resolved.
    NativeLogHelper::NativeLog("hp {0} of {max}");
    EXPECT_EQ(LoggedWith("hp {0} of {max}"), 1);
}

TEST_F(AndroidBridgesTest, TheRecorderIsOpenedOnceKeepsTheLastPathAndRetriesAFailedOpening) {
    // The failed opening must not be remembered: the same call succeeds below as soon as the class
    // is registered.
    EXPECT_THROW(VarnokScreenRecorderAndroid::IsRecording(), AndroidJavaException);
    recorder.state->nextVideoPath = "/videos/match.mp4";
    recorder.Register();
    EXPECT_FALSE(VarnokScreenRecorderAndroid::IsRecording());
    EXPECT_EQ(VarnokScreenRecorderAndroid::lastVideoPath(), std::nullopt);
    VarnokScreenRecorderAndroid::StartRecording();
    EXPECT_TRUE(VarnokScreenRecorderAndroid::IsRecording());
    // The fake's state is held through a pointer, so the test can still steer and count calls
    // after the class can no longer be looked up.
    recorder.Unregister();  // the class opened first is kept
    VarnokScreenRecorderAndroid::StopRecording();
    EXPECT_EQ(VarnokScreenRecorderAndroid::lastVideoPath(), "/videos/match.mp4");
    recorder.state->nextVideoPath = std::nullopt;
    // This second stop comes without a start and still reaches the recorder. It yields no path,
    // and that replaces the earlier one instead of leaving an old video in place.
    VarnokScreenRecorderAndroid::StopRecording();
    EXPECT_EQ(VarnokScreenRecorderAndroid::lastVideoPath(), std::nullopt);
    EXPECT_EQ(recorder.state->starts, 1);
    EXPECT_EQ(recorder.state->stops, 2);
}

TEST_F(AndroidBridgesTest, TheCrossPlatformRecorderOnlyTracesItsRequests) {
    // The Android recorder is available here, so the start count of 0 below shows that the helper
    // does not forward to it.
    recorder.Register();
    EXPECT_FALSE(VideoRecordingHelper::isRecording());
    EXPECT_FALSE(VideoRecordingHelper::IsPreviewAvailable());
    VideoRecordingHelper::StartRecording();
    VideoRecordingHelper::StopRecording();
    VideoRecordingHelper::ShareVideo();
    for (const char* line : {"StartVideoRecording()", "StopRecording()", "ShareVideo()"}) EXPECT_EQ(LoggedWith(line), 1);
    EXPECT_EQ(recorder.state->starts, 0);
}

}  // namespace
