// The game data's achievement records: the broker finds their manager by its data file once
// the user types are registered, and a record's condition script completes the achievement
// of this device's platform id.

#include "framework/user/AchievementDataManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/GameDataBroker.h"
#include "framework/data/GameDataBrokerLoader.h"
#include "framework/script/host/HostModule.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/user/AchievementsManager.h"
#include "platform/engine/Application.h"
#include "tests/framework/user/AchievementsFixture.h"

namespace {

using namespace Framework;
using namespace Framework::User;
using Data::AchievementData;

// Runs against the process-wide broker and managers, so both ends of a test shut the broker down
// to keep one test's records out of the next.
class AchievementDataManagerTest : public UserTests::AchievementsTest {
protected:
    // The base SetUp registers the user types and has to run before SearchDataManager, which can
    // find the manager only among registered types. The two script modules are registered for the
    // condition scripts. OnQuit comes before the search, so the search starts from a broker that
    // was shut down.
    void SetUp() override {
        AchievementsTest::SetUp();
        QuorScript::RegisterProgramModule();
        QuorScript::Host::RegisterHostModule();
        Data::GameDataBroker::Instance()->OnQuit();
        Data::GameDataBrokerLoader::SearchDataManager();
    }
    void TearDown() override {
        Data::GameDataBroker::Instance()->OnQuit();
        AchievementsTest::TearDown();
    }
    // Each platform's id gets its own prefix, so a completed id shows which field was read: "yes"
    // gives "android.yes" or "gc.yes". The script is optional because a missing script and an
    // empty one are separate cases.
    static std::shared_ptr<AchievementData> Data(const std::string& id, std::optional<std::string> script) {
        auto record = std::make_shared<AchievementData>();
        record->ID = id;
        record->AndroidD = "android." + id;
        record->GameCenterID = "gc." + id;
        record->ConditionScript = std::move(script);
        return record;
    }
};

TEST_F(AchievementDataManagerTest, TheBrokerFindsTheManagerByItsDataFile) {
    AchievementDataManager* manager = AchievementDataManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Name(), "AchievementDataManager");
    EXPECT_EQ(Data::GameDataBroker::Instance()->GetManagerByFile("Data/Achievements.protoqrd"), manager);
    auto list = std::make_shared<std::vector<std::shared_ptr<AchievementData>>>(
        std::vector<std::shared_ptr<AchievementData>>{Data("a1", std::nullopt)});
    // The two lists go together by position: the first list of records belongs to the first file
    // name.
    Data::GameDataBrokerLoader::UpdateDataManagers({"Data/Achievements.protoqrd"}, {Any(list)});
    EXPECT_EQ(manager->Count(), 1);
}

TEST_F(AchievementDataManagerTest, AConditionThatHoldsCompletesThePlatformsIdOnlyWhenAskedTo) {
    // The condition is a script function named runScript that returns a bool.
    const std::string yes = "bool runScript() { return true; }";
    const std::string no = "bool runScript() { return false; }";
    // The four records cover a condition that holds, one that fails, an empty script and no script
    // at all. The id "unknown" in the cases below has no record on purpose.
    auto list = std::make_shared<std::vector<std::shared_ptr<AchievementData>>>(std::vector<std::shared_ptr<AchievementData>>{
        Data("yes", yes), Data("no", no), Data("empty", std::string()), Data("none", std::nullopt)});
    Data::GameDataBrokerLoader::UpdateDataManagers({"Data/Achievements.protoqrd"}, {Any(list)});
    AchievementDataManager* manager = AchievementDataManager::Instance();
    ASSERT_NE(manager, nullptr);
    AchievementsManager* achievements = AchievementsManager::Instance();

    // The condition's answer and the completion are separate results. On LinuxPlayer the condition
    // holds, yet neither platform id applies and nothing is completed; with validateSocial off the
    // answer is still true.
    struct Case {
        const char* id;
        Engine::RuntimePlatform device;
        bool validateSocial;
        bool condition;
        const char* completed;  // the platform id completed, or null
    };
    const Case cases[] = {
        {"yes", Engine::RuntimePlatform::Android, true, true, "android.yes"},
        {"yes", Engine::RuntimePlatform::IPhonePlayer, true, true, "gc.yes"},
        {"yes", Engine::RuntimePlatform::LinuxPlayer, true, true, nullptr},
        {"yes", Engine::RuntimePlatform::Android, false, true, nullptr},
        {"no", Engine::RuntimePlatform::Android, true, false, nullptr},
        {"empty", Engine::RuntimePlatform::Android, true, false, nullptr},
        {"none", Engine::RuntimePlatform::Android, true, false, nullptr},
        {"unknown", Engine::RuntimePlatform::Android, true, false, nullptr},
    };
    for (const Case& c : cases) {
        Engine::Application::SetPlatform(c.device);
        // The size of the map is compared because asking the achievements manager for an id can
        // itself add a record while no platform is switched on. A lookup by id would disturb what
        // is being checked.
        const std::size_t before = achievements->InProgress().Count();
        EXPECT_EQ(manager->CheckAchievement(c.id, c.validateSocial), c.condition) << c.id;
        // Leaving out the second argument must not change the answer about the condition.
        EXPECT_EQ(manager->CheckAchievement(c.id), c.condition) << c.id;
        if (c.completed != nullptr) {
            ASSERT_NE(achievements->GetAchievement(c.completed), nullptr) << c.id;
            EXPECT_TRUE(achievements->GetAchievement(c.completed)->Completed()) << c.id;
        } else {
            EXPECT_EQ(achievements->InProgress().Count(), before) << c.id;
        }
    }
    // Unlocking needs no condition.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    // This record's script returns false, and its id is still completed. The platform is set just
    // before, so that "android.no" does not depend on which case ran last in the loop.
    manager->UnlockAchievement("no");
    EXPECT_TRUE(achievements->IsAchievementCompleted("android.no"));
}

}  // namespace
