#include "framework/diagnostics/quality/QualitySettingsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Runtime.h"
#include "tests/core/LogFixture.h"

namespace Framework::Diagnostics {
namespace {

// What a handler of the change event saw.
struct Seen {
    std::string name;
    std::int32_t index;
    int engineLevel;
    std::string nameBefore;
    bool initialized;
};

class QualitySettingsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        logger = LogTests::RecordLog();
        QualitySettingsManager::isInitialized = false;
        QualitySettingsManager::onQualityChanged.Add(record);
    }
    void TearDown() override {
        QualitySettingsManager::onQualityChanged.Remove(record);
        QualitySettingsManager::isInitialized = false;
        Framework::Internal::ResetLogForTests();
        Engine::Runtime::Reset();
    }
    QualitySettingsManager* Create() {
        return Engine::GameObject::Create("Quality")->AddComponent<QualitySettingsManager>();
    }
    int ChangeLogs() const { return logger->Count("changed quality to "); }

    std::shared_ptr<LogTests::RecordingLogger> logger;
    std::vector<Seen> seen;
    Handler<const std::string&> record = [this](const std::string& name) {
        const QualitySettingsManager* m = QualitySettingsManager::Instance();
        seen.push_back({name, m->currentQualityIndex, Engine::QualitySettings::GetQualityLevel(), m->currentQualityName,
                        QualitySettingsManager::isInitialized});
    };
};

TEST_F(QualitySettingsManagerTest, TheCreationAppliesTheEnginesLevelAndRaisesTheEventBeforeItIsInitialised) {
    Engine::QualitySettings::SetQualityLevel(1);
    const int switches = Engine::QualitySettings::switchCount();
    QualitySettingsManager* manager = Create();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].name, "Medium");
    EXPECT_EQ(seen[0].index, 1);
    EXPECT_EQ(seen[0].nameBefore, "");
    EXPECT_FALSE(seen[0].initialized);
    EXPECT_TRUE(QualitySettingsManager::isInitialized);
    EXPECT_EQ(manager->currentQualityName, "Medium");
    EXPECT_EQ(manager->availableQualities, (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(Engine::QualitySettings::switchCount(), switches);  // already in force: no switch
    EXPECT_EQ(ChangeLogs(), 1);
}

TEST_F(QualitySettingsManagerTest, ApplyQualityClampsAndRaisesTheEventOnlyWhenTheNameChanges) {
    QualitySettingsManager* manager = Create();  // High
    seen.clear();
    const struct {
        std::int32_t asked;
        std::int32_t applied;
        bool raised;
    } cases[] = {{7, 2, false}, {-1, 0, true}, {0, 0, false}, {1, 1, true}, {2, 2, true}, {99, 2, false}};
    for (const auto& c : cases) {
        const std::size_t events = seen.size();
        const int switches = Engine::QualitySettings::switchCount();
        manager->ApplyQuality(c.asked);
        EXPECT_EQ(manager->currentQualityIndex, c.applied) << c.asked;
        EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), c.applied) << c.asked;
        EXPECT_EQ(manager->currentQualityName, manager->qualityLevels[static_cast<std::size_t>(c.applied)].name);
        ASSERT_EQ(seen.size(), events + (c.raised ? 1 : 0)) << c.asked;
        EXPECT_EQ(Engine::QualitySettings::switchCount(), switches + (c.raised ? 1 : 0)) << c.asked;
        if (c.raised) {
            // The handlers see the engine and the index at the new level, the name not yet.
            EXPECT_EQ(seen.back().index, c.applied);
            EXPECT_EQ(seen.back().engineLevel, c.applied);
            EXPECT_NE(seen.back().nameBefore, seen.back().name);
        }
    }
    EXPECT_EQ(ChangeLogs(), 4);
}

TEST_F(QualitySettingsManagerTest, WithoutLevelsNothingIsApplied) {
    QualitySettingsManager* manager =
        Engine::GameObject::Create("Quality")->AddComponent<QualitySettingsManager>(std::vector<QualitySettingsManager::QualityLevel>{});
    manager->ApplyQuality(1);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(manager->currentQualityName, "");
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 2);
}

}  // namespace
}  // namespace Framework::Diagnostics
