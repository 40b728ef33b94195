#pragma once
// A fresh update loop with the user types registered, the device clock held at a fixed UTC
// moment (moved by the test), French as the device language (with a table, so it counts as
// supported) and crash reporting switched on so its events are recorded.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "framework/app/CrashlyticsHelper.h"
#include "framework/app/TrackingManager.h"
#include "framework/app/TrustedClock.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/save/GameLogicProvider.h"
#include "framework/save/SaveManager.h"
#include "framework/user/QRUserData.h"
#include "framework/user/UserModule.h"
#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "tests/core/UpdateLoopFixture.h"

namespace UserTests {

class UserRecordTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        Framework::User::RegisterUserModule();
        Framework::Save::SaveManager::Instance().SetCanSaveLocally(true);
        Base::Clock::SetSource([this] { return nowMs; });
        using namespace Framework::Localization;
        LocalizationManager::Instance()->SetTable(Language::FRENCH, {{"Hello", "Bonjour"}});
        DeviceLanguage::systemLanguage = SystemLanguage::French;
        Framework::CrashlyticsHelper::SetInitialized(true);
        Framework::CrashlyticsHelper::ClearRecordedEvents();
        Framework::TrackingManager::Instance()->Clear();
        Framework::GameLogicProvider::Reset();
    }
    void TearDown() override {
        Framework::GameLogicProvider::Reset();
        Framework::CrashlyticsHelper::SetInitialized(false);
        Framework::Localization::DeviceLanguage::systemLanguage = Framework::Localization::SystemLanguage::English;
        Base::Clock::ResetSource();
        UpdateLoopTest::TearDown();
    }
    Base::DateTime NowUtc() const { return Base::DateTime::FromUnixMs(nowMs); }

    // 2026-03-01 12:00:00 UTC.
    std::int64_t nowMs = 1772366400000;
};

}  // namespace UserTests
