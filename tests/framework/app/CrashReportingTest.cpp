// Crash reporting behind the app-services SDK: off until the SDK's check succeeds, the
// texts of absent values, the switch-off, the logger of context properties, and the push
// token hand-off.

#include <gtest/gtest.h>

#include <thread>

#include "framework/app/CrashlyticsHelper.h"
#include "framework/app/FabricLogger.h"
#include "framework/app/FirebaseHelper.h"
#include "framework/app/GameplayException.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/AppServicesSdk.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/engine/Application.h"
#include "tests/core/LogFixture.h"
#include "tests/core/TempFolder.h"

using namespace Framework;

namespace {

class CrashSdkTest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        previousFolder = Engine::Application::persistentDataPath();
        Engine::Application::SetPersistentDataPath(folder.Path());
        Forget();
        logger = InitializeWithRecorder();
        Log::SetDebugLogEnabled(true);
    }
    void TearDown() override {
        Forget();
        Engine::Application::SetPersistentDataPath(previousFolder);
        LogTest::TearDown();
    }
    static void Forget() {
        Sdk::AppServicesSdk::Reset();
        Sdk::AttributionSdk::Reset();
        CrashlyticsHelper::SetInitialized(false);
        CrashlyticsHelper::ClearRecordedEvents();
        Engine::Preferences::DeleteKey(CrashlyticsHelper::DisableKey);
    }
    static Sdk::SdkCalls& Calls() { return Sdk::AppServicesSdk::Instance().Calls(); }
    // Every call of every kind except the start's own.
    static std::vector<std::string> ReportCalls() {
        std::vector<std::string> names;
        for (const std::string& name : Calls().Names())
            if (name != "CheckDependencies") names.push_back(name);
        return names;
    }
    static void ReportOneOfEach() {
        CrashlyticsHelper::LogException(GameplayException("T", "lost"));
        CrashlyticsHelper::SetCrashProperties("k", std::string("v"));
        CrashlyticsHelper::AddCrashLog("line");
        CrashlyticsHelper::LogEvent("E", std::string("d"));
    }

    CoreTests::TempFolder folder;
    std::string previousFolder;
    std::shared_ptr<LogTests::RecordingLogger> logger;
};

TEST_F(CrashSdkTest, NothingIsReportedBeforeTheCheckSucceedsOnAnyThread) {
    FirebaseHelper::InitFirebase();
    ASSERT_EQ(Sdk::AppServicesSdk::Instance().PendingChecks(), 1);
    ReportOneOfEach();
    EXPECT_TRUE(ReportCalls().empty());
    EXPECT_TRUE(logger->Messages().empty());

    std::thread worker([] { Sdk::AppServicesSdk::Instance().CompleteDependencyCheck(0); });
    worker.join();
    EXPECT_TRUE(CrashlyticsHelper::IsInitialized());
    EXPECT_EQ(FirebaseHelper::firebaseApp(), "[DEFAULT]");
    EXPECT_EQ(logger->Count("App Name: [DEFAULT]"), 1);

    ReportOneOfEach();
    EXPECT_EQ(ReportCalls(), (std::vector<std::string>{"RecordException", "SetCustomKey", "Log", "LogEvent"}));
    const Sdk::SdkCall report = Calls().Of("RecordException").at(0);
    EXPECT_EQ(report.args.at(1), "T: lost");
    EXPECT_EQ(logger->Count("T: lost"), 1);
    EXPECT_EQ(Calls().Of("LogEvent").at(0).args, (std::vector<std::string>{"E", "details=d"}));
}

TEST_F(CrashSdkTest, AFailingCheckLeavesReportingOffAndNamesTheStatus) {
    FirebaseHelper::InitFirebase();
    Sdk::AppServicesSdk::Instance().CompleteDependencyCheck(2);
    EXPECT_FALSE(CrashlyticsHelper::IsInitialized());
    EXPECT_EQ(logger->Count("Could not resolve all Firebase dependencies: 2"), 1);
    ReportOneOfEach();
    EXPECT_TRUE(ReportCalls().empty());
}

TEST_F(CrashSdkTest, TheSwitchOffKeepsReportingOffForTheInstall) {
    CrashlyticsHelper::SetInitialized(true);
    CrashlyticsHelper::DisableFabricForThisInstall();
    EXPECT_EQ(Engine::Preferences::GetInt(CrashlyticsHelper::DisableKey, 1), 0);
    ReportOneOfEach();
    EXPECT_TRUE(ReportCalls().empty());
    EXPECT_TRUE(logger->Messages().empty());
}

TEST_F(CrashSdkTest, AbsentValuesAreSentAsNullAndContextPropertiesAsNull) {
    CrashlyticsHelper::SetInitialized(true);
    CrashlyticsHelper::SetCrashProperties("direct", std::nullopt);
    FabricLogger fabric;
    fabric.AddContextProperty("viaLogger", Base::FormatArg(nullptr));
    fabric.AddContextProperty("number", Base::FormatArg(7));
    CrashlyticsHelper::LogEvent("Map", CrashlyticsHelper::Parameters{{"b", Base::FormatArg(1)},
                                                                      {"a", Base::FormatArg(nullptr)},
                                                                      {"c", Base::FormatArg("x")}});
    CrashlyticsHelper::LogEvent("Pairs", {"one", "1"}, {"", "skipped"}, {"three", "3"});
    std::vector<std::vector<std::string>> keys;
    for (const Sdk::SdkCall& call : Calls().Of("SetCustomKey")) keys.push_back(call.args);
    EXPECT_EQ(keys, (std::vector<std::vector<std::string>>{{"direct", "null"}, {"viaLogger", "Null"}, {"number", "7"}}));
    const auto events = Calls().Of("LogEvent");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].args, (std::vector<std::string>{"Map", "b=1", "a=null", "c=x"}));
    EXPECT_EQ(events[1].args, (std::vector<std::string>{"Pairs", "one=1", "three=3"}));
}

TEST_F(CrashSdkTest, TheCrashLoggerWritesNothingAndAnswersItsFixedSettings) {
    FabricLogger fabric;
    fabric.SetLogEnabled(false);
    fabric.SetShowStacktrace(true);
    EXPECT_TRUE(fabric.logEnabled());
    EXPECT_FALSE(fabric.showStacktrace());
    EXPECT_EQ(fabric.filterLogType(), LogSeverity::Exception);
    EXPECT_EQ(fabric.filterStacktraceLogType(), LogSeverity::Error);
    fabric.SetFilterLogType(LogSeverity::Log);
    EXPECT_EQ(fabric.filterLogType(), LogSeverity::Log);
    for (const auto& [level, allowed] : {std::pair{LogSeverity::Error, true}, std::pair{LogSeverity::Assert, false},
                                         std::pair{LogSeverity::Warning, false}, std::pair{LogSeverity::Log, false},
                                         std::pair{LogSeverity::Exception, true}})
        EXPECT_EQ(fabric.IsLogTypeAllowed(level), allowed) << static_cast<int>(level);
}

TEST_F(CrashSdkTest, APushTokenGoesToAttributionAndNeverToTheLog) {
    FirebaseHelper::InitFirebase();
    Sdk::AppServicesSdk::Instance().RaiseTokenReceived("tok-5ecret");
    Sdk::AppServicesSdk::Instance().RaiseMessageReceived("sender-1");
    const auto tokens = Sdk::AttributionSdk::Instance().Calls().Of("SetDeviceToken");
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].args.at(0), "tok-5ecret");
    EXPECT_EQ(logger->Count("tok-5ecret"), 0);
    EXPECT_EQ(logger->Count("Received a new message from: sender-1"), 1);
}

}  // namespace
