#pragma once
// A fresh update loop with debug logging on, the persistent folder in a new temporary folder
// (where "achievements.dat" goes), the user types registered and a scripted game platform.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "framework/user/Achievement.h"
#include "framework/user/AchievementsSource.h"
#include "framework/user/UserModule.h"
#include "platform/engine/Application.h"
#include "platform/social/ScriptedSocialPlatform.h"
#include "tests/core/TempFolder.h"
#include "tests/core/UpdateLoopFixture.h"

namespace UserTests {

class AchievementsTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    using Records = Framework::User::IAchievementSource::Records;

    void SetUp() override {
        UpdateLoopTest::SetUp();
        Framework::User::RegisterUserModule();
        Framework::Log::SetDebugLogEnabled(true);
        Engine::Application::SetPersistentDataPath(folder.Path());
    }
    void TearDown() override {
        Framework::Log::SetDebugLogEnabled(false);
        UpdateLoopTest::TearDown();
    }

    static std::shared_ptr<Framework::User::Achievement> Record(const std::string& id, double percent,
                                                                bool reported = false) {
        auto record = std::make_shared<Framework::User::Achievement>();
        record->SetId(id);
        record->SetPercentCompleted(percent);
        record->Reported = reported;
        return record;
    }
    // What the file holds, as "id percent reported" lines; empty for no records.
    std::vector<std::string> FileLines() const {
        std::vector<std::string> lines;
        const auto records = Framework::User::AchievementsSource().ReadAchievements();
        if (!records) return lines;
        for (const auto& r : *records)
            lines.push_back(r->Id().value_or("-") + " " + std::to_string(static_cast<int>(r->PercentCompleted())) +
                            (r->Reported ? " reported" : ""));
        return lines;
    }

    CoreTests::TempFolder folder;
    std::shared_ptr<Social::ScriptedSocialPlatform> platform = std::make_shared<Social::ScriptedSocialPlatform>();
};

}  // namespace UserTests
