// The remote-tuning entry points: their end of initialisation reaches early and late listeners.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/startup/LiveTuneHelper.h"
#include "tests/core/LogFixture.h"

using namespace Framework;

namespace {

class LiveTuneHelperTest : public LogTests::LogTest {};

TEST_F(LiveTuneHelperTest, TheEndOfInitialisationIsTracedAndReachesEarlyAndLateListenersOnce) {
    auto logger = InitializeWithRecorder();
    LiveTuneHelper::Initialize("{}");
    LiveTuneHelper::StartSnapshot("boot", 5);
    LiveTuneHelper::StopSnapshot();
    LiveTuneHelper::SettingsOverridedByPlayer(true);
    std::vector<std::string> heard;
    // Clears any earlier end of initialisation, which would otherwise answer the early listener at
    // once, before OnInitializationEnd is called.
    LiveTuneHelper::Initialized().ResetEvent();
    LiveTuneHelper::Initialized().WhenReady([&](const std::string& s) { heard.push_back("early " + s); });
    LiveTuneHelper::OnInitializationEnd("{\"a\":1}", true, "seg");
    // Added after the event was raised, this listener must be called immediately with the kept
    // text.
    LiveTuneHelper::Initialized().WhenReady([&](const std::string& s) { heard.push_back("late " + s); });
    // One entry per listener: adding the late one does not call the early one again.
    EXPECT_EQ(heard, (std::vector<std::string>{"early {\"a\":1}", "late {\"a\":1}"}));
    // The flag is written as "True", with a capital.
    EXPECT_EQ(logger->Count("[LiveTuneHelper]</color>: settingsJson={\"a\":1} isBaseLine=True segmentName=seg"), 1)
        << testing::PrintToString(logger->Messages());
}

}  // namespace
