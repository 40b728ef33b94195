/*
 * Drives the quality manager through creation, switches by index, by name and by cycling, and
 * simulated restarts, then compares its index, its name, the engine's level and the stored
 * preferences. The fixture gives each test a reset engine and its own preference folder, and hooks
 * one handler to the change event to record the state at that moment. The event and isInitialized
 * are static and outlive a manager, so the fixture has to put both back. SetUp stores the checked
 * key, which makes a creation a later start; a test of the first start deletes it before creating
 * the manager.
 */
#include "framework/diagnostics/quality/QualitySettingsManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Log.h"
#include "framework/app/AppVersion.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SystemInfo.h"
#include "tests/core/LogFixture.h"
#include "tests/core/TempFolder.h"

namespace Framework::Diagnostics {
namespace {

// What a handler of the change event saw.
struct Seen {
    // The event's argument, the new name.
    std::string name;
    std::int32_t index;
    int engineLevel;
    // The manager's own name field, read while the event is raised.
    std::string nameBefore;
    bool initialized;
};

class QualitySettingsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Application::SetPersistentDataPath(folder.Path());  // a fresh preference store
        // Differs from the "1.4.0" stored below, so a test can tell whether a start has rewritten
        // the key.
        Framework::AppVersion::SetVersionName("1.4.2");
        // A later start unless a test removes the key: the engine's level in force is applied.
        Engine::Preferences::SetString(QualitySettingsManager::deviceModelCheckedKey, "1.4.0");
        logger = LogTests::RecordLog();
        QualitySettingsManager::isInitialized = false;
        QualitySettingsManager::onQualityChanged.Add(record);
    }
    void TearDown() override {
        // The handler captures this fixture, and the event lives on after it. Left attached, it
        // would run on a destroyed object in the next test.
        QualitySettingsManager::onQualityChanged.Remove(record);
        QualitySettingsManager::isInitialized = false;
        Framework::Internal::ResetLogForTests();
        Framework::AppVersion::SetVersionName("");
        Engine::Runtime::Reset();
    }
    // Uses the default levels, Low, Medium and High.
    QualitySettingsManager* Create() {
        return Engine::GameObject::Create("Quality")->AddComponent<QualitySettingsManager>();
    }
    int ChangeLogs() const { return logger->Count("changed quality to "); }

    // Ends this start: the manager goes, the engine keeps its level, the preferences stay.
    void Restart() {
        // All of this is read before the reset, which clears it, and put back afterwards.
        const int level = Engine::QualitySettings::GetQualityLevel();
        const bool editor = Engine::Application::isEditor();
        // Kept apart from the value because "not set" is a case of its own, which a call of
        // SetPlatform would end.
        const bool platformSet = Engine::Application::platformIsSet();
        const Engine::RuntimePlatform platform = Engine::Application::platform();
        const std::string model = Engine::SystemInfo::deviceModel();
        Engine::Runtime::Reset();
        // The same folder again, so the preferences written before are found by the next start.
        Engine::Application::SetPersistentDataPath(folder.Path());
        Engine::Application::SetIsEditor(editor);
        if (platformSet) Engine::Application::SetPlatform(platform);
        Engine::SystemInfo::SetDeviceModel(model);
        QualitySettingsManager::isInitialized = false;  // a new run
        // The engine is switched only when the reset has left it at another level.
        if (level >= 0 && level != Engine::QualitySettings::GetQualityLevel()) Engine::QualitySettings::SetQualityLevel(level);
        // The handler stays attached through a restart, so the events of the earlier start are
        // dropped here to let the next one count from zero.
        seen.clear();
    }

    CoreTests::TempFolder folder;
    std::shared_ptr<LogTests::RecordingLogger> logger;
    std::vector<Seen> seen;
    // A member rather than a local, so that SetUp and TearDown pass the same handler to Add and
    // Remove. It dereferences Instance(), so the manager must be reachable there by the time its
    // creation raises the event.
    Handler<const std::string&> record = [this](const std::string& name) {
        const QualitySettingsManager* m = QualitySettingsManager::Instance();
        seen.push_back({name, m->currentQualityIndex, Engine::QualitySettings::GetQualityLevel(), m->currentQualityName,
                        QualitySettingsManager::isInitialized});
    };
};

TEST_F(QualitySettingsManagerTest, TheCreationAppliesTheEnginesLevelAndRaisesTheEventBeforeItIsInitialised) {
    Engine::QualitySettings::SetQualityLevel(1);
    // Read after the switch above, so a difference later can come only from the creation.
    const int switches = Engine::QualitySettings::switchCount();
    QualitySettingsManager* manager = Create();
    // Stops the test if no event came, since seen[0] is read next.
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
    // The cases build on each other, starting from High, index 2. 7 is clamped to 2, which is in
    // force, so nothing is raised; -1 is clamped to 0 and does change the name from High to Low.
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
        // The engine is switched exactly when the event is raised; asking for the level in force
        // costs no switch.
        EXPECT_EQ(Engine::QualitySettings::switchCount(), switches + (c.raised ? 1 : 0)) << c.asked;
        if (c.raised) {
            // The handlers see the engine and the index at the new level, the name not yet.
            EXPECT_EQ(seen.back().index, c.applied);
            EXPECT_EQ(seen.back().engineLevel, c.applied);
            EXPECT_NE(seen.back().nameBefore, seen.back().name);
        }
    }
    // One from the creation and three from the raised cases -1, 1 and 2.
    EXPECT_EQ(ChangeLogs(), 4);
}

TEST_F(QualitySettingsManagerTest, WithoutLevelsNothingIsApplied) {
    QualitySettingsManager* manager =
        Engine::GameObject::Create("Quality")->AddComponent<QualitySettingsManager>(std::vector<QualitySettingsManager::QualityLevel>{});
    // There is no index to clamp to in an empty list, so the call has to leave everything alone.
    manager->ApplyQuality(1);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(manager->currentQualityName, "");
    // The engine's level after the reset in SetUp, untouched.
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 2);
}


// How the engine and the preferences stand when a manager starts.
struct QualityStartCase {
    const char* label;
    std::optional<Engine::RuntimePlatform> platform;  // none: not set (the Android build)
    bool editor;
    // Optional, because a missing key and an empty one are set up differently, though both count
    // as a first start.
    std::optional<std::string> checkedKey;  // none: missing
    std::optional<int> editorLevel;         // "EditorQualityLevel"
    int engineLevel;
    const char* model;
    // The level in force after the start. It may differ from the tier, which is worked out at each
    // start and kept in defaultQualityIndex.
    std::int32_t applied;
    std::int32_t tier;
    bool known;
    // "1.4.2" shows that the start wrote the current version, "1.4.0" that it left the key alone.
    std::string keyAfter;
    std::optional<int> editorLevelAfter;
};

TEST_F(QualitySettingsManagerTest, TheStartAppliesTheTierOnlyWhileTheKeyIsMissingOrEmpty) {
    using P = Engine::RuntimePlatform;
    // In the first row the key is missing, so tier 2 replaces the engine's level 0. In the third
    // the key is present, so level 1 stays although the tier is 2. In the editor's later start the
    // stored 0 beats the engine's 2. The last row has nothing stored and level 1 is already in
    // force, so there is no switch and nothing is stored.
    const QualityStartCase cases[] = {
        {"first start, known model in capitals with blanks", {}, false, {}, {}, 0, " SM-G973F ", 2, 2, true, "1.4.2", {}},
        {"first start, unknown model", {}, false, {}, {}, 2, "acme zz-9000", 0, 0, false, "1.4.2", {}},
        {"later start keeps the engine's level", {}, false, "1.4.0", {}, 1, "sm-g973f", 1, 2, true, "1.4.0", {}},
        {"an empty key is a missing one", {}, false, "", {}, 2, "pixel", 1, 1, true, "1.4.2", {}},
        {"set to Android", P::Android, false, {}, {}, 2, "xiaomi mi 8 lite", 0, 0, true, "1.4.2", {}},
        {"iOS, very high before low", P::IPhonePlayer, false, {}, {}, 0, "iPhone10,3", 2, 2, true, "1.4.2", {}},
        {"iOS, low", P::IPhonePlayer, false, {}, {}, 2, "iPhone13,2", 0, 0, true, "1.4.2", {}},
        {"iOS, unknown", P::IPhonePlayer, false, {}, {}, 0, "watch5,1", 2, 2, false, "1.4.2", {}},
        {"another platform", P::LinuxPlayer, false, {}, {}, 0, "acme zz-9000", 2, 2, true, "1.4.2", {}},
        {"editor, first start: the tier wins", {}, true, {}, 0, 1, "acme zz-9000", 2, 2, true, "1.4.2", 2},
        {"editor, later start: its stored level", {}, true, "1.4.0", 0, 2, "acme zz-9000", 0, 2, true, "1.4.0", 0},
        {"editor, later start without a stored level", {}, true, "1.4.0", {}, 1, "acme zz-9000", 1, 2, true, "1.4.0", {}},
    };
    for (const QualityStartCase& c : cases) {
        SCOPED_TRACE(c.label);
        Restart();
        // Restart puts back a platform that was set, so a row without one takes over that of the
        // row before. Rows that need it not set must stand before the first row that sets one; the
        // editor rows at the end run with LinuxPlayer.
        if (c.platform) Engine::Application::SetPlatform(*c.platform);
        Engine::Application::SetIsEditor(c.editor);
        Engine::SystemInfo::SetDeviceModel(c.model);
        // The preferences survive Restart, so both keys are removed before the row's own values
        // are written.
        Engine::Preferences::DeleteKey(QualitySettingsManager::deviceModelCheckedKey);
        Engine::Preferences::DeleteKey(QualitySettingsManager::EDITOR_QUALITY_LEVEL_KEY);
        if (c.checkedKey) Engine::Preferences::SetString(QualitySettingsManager::deviceModelCheckedKey, *c.checkedKey);
        if (c.editorLevel) Engine::Preferences::SetInt(QualitySettingsManager::EDITOR_QUALITY_LEVEL_KEY, *c.editorLevel);
        // Comes after Restart, which brings back the level the row before ended with, and before
        // the creation, which reads it.
        if (Engine::QualitySettings::GetQualityLevel() != c.engineLevel) Engine::QualitySettings::SetQualityLevel(c.engineLevel);

        const QualitySettingsManager* manager = Create();
        EXPECT_EQ(manager->currentQualityIndex, c.applied);
        EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), c.applied);
        EXPECT_EQ(manager->defaultQualityIndex, c.tier);
        EXPECT_EQ(manager->isKnownPhone, c.known);
        EXPECT_TRUE(QualitySettingsManager::isInitialized);
        ASSERT_EQ(seen.size(), 1u);  // the start always raises the event, before it is initialised
        EXPECT_FALSE(seen[0].initialized);
        EXPECT_EQ(Engine::Preferences::GetString(QualitySettingsManager::deviceModelCheckedKey), c.keyAfter);
        // Inside the editor the key appears with a switch; outside it stays missing even when the
        // tier is applied.
        EXPECT_EQ(Engine::Preferences::HasKey(QualitySettingsManager::EDITOR_QUALITY_LEVEL_KEY), c.editorLevelAfter.has_value());
        if (c.editorLevelAfter) {
            // The fallback -1 is no level, so a missing value cannot pass for level 0.
            EXPECT_EQ(Engine::Preferences::GetInt(QualitySettingsManager::EDITOR_QUALITY_LEVEL_KEY, -1), *c.editorLevelAfter);
        }
    }
}

TEST_F(QualitySettingsManagerTest, TheTierIsAppliedOnTheFirstStartOnlyAndTheEditorsLevelFollowsEverySwitch) {
    Engine::Preferences::DeleteKey(QualitySettingsManager::deviceModelCheckedKey);
    Engine::SystemInfo::SetDeviceModel("sm-a515f");  // tier 1
    QualitySettingsManager* manager = Create();
    EXPECT_EQ(manager->currentQualityIndex, 1);
    // Moves away from tier 1, so the next start can show that the tier is not applied again.
    manager->ApplyQuality(2);  // the player's choice
    Restart();
    Engine::QualitySettings::SetQualityLevel(2);  // the engine keeps the player's level
    manager = Create();
    EXPECT_EQ(manager->currentQualityIndex, 2);
    EXPECT_EQ(manager->defaultQualityIndex, 1);  // computed on every start
    EXPECT_TRUE(manager->isKnownPhone);

    // Inside the editor every switch is stored, and the next start begins from it.
    Restart();
    Engine::Application::SetIsEditor(true);
    manager = Create();
    // After "name Medium" the engine is at 1 but the index is still 0. The first cycle therefore
    // goes from 0 to 1 and leaves the engine where it is, and the second reaches 2.
    const struct {
        const char* how;
        int level;
    } steps[] = {{"index 0", 0}, {"name Medium", 1}, {"cycle", 1}, {"cycle", 2}};  // by name the index stays 0
    for (const auto& step : steps) {
        // Made a std::string so that == compares the text and not the pointers.
        const std::string how = step.how;
        if (how == "index 0") manager->ApplyQuality(0);
        else if (how == "cycle") manager->CycleQualityLevels();
        else manager->ApplyQuality(std::string_view("Medium"));
        EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), step.level) << how;
        EXPECT_EQ(Engine::Preferences::GetInt(QualitySettingsManager::EDITOR_QUALITY_LEVEL_KEY, -1), step.level) << how;
    }
    Restart();
    // The engine is put at 0 while 2 is stored, so the result shows which of them the start
    // follows.
    Engine::QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(Create()->currentQualityIndex, 2);
}

TEST_F(QualitySettingsManagerTest, ApplyingByNameKeepsTheIndexAndCyclingWrapsAround) {
    QualitySettingsManager* manager = Create();  // High
    seen.clear();
    manager->ApplyQuality(std::string_view("Medium"));
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
    // Switching by name leaves the index at High, so index and name disagree until the next switch
    // by index.
    EXPECT_EQ(manager->currentQualityIndex, 2);
    EXPECT_EQ(manager->currentQualityName, "Medium");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].name, "Medium");

    // The name is compared exactly: nothing changes, the engine's log has the error.
    const int switches = Engine::QualitySettings::switchCount();
    for (const char* unknown : {"medium", "Ultra", ""}) manager->ApplyQuality(std::string_view(unknown));
    EXPECT_EQ(Engine::QualitySettings::switchCount(), switches);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(manager->currentQualityName, "Medium");
    EXPECT_EQ(logger->Count("Quality medium not found"), 1);
    EXPECT_EQ(logger->Count("Quality Ultra not found"), 1);

    // Cycling counts from the index and not from the engine's level: it starts at 2 although
    // Medium is in force, and wraps to 0 after the last of three levels. Counting from Medium
    // would give 2 first.
    const std::int32_t cycled[] = {0, 1, 2, 0};
    for (std::int32_t expected : cycled) {
        manager->CycleQualityLevels();
        EXPECT_EQ(manager->currentQualityIndex, expected);
        EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), expected);
    }
    EXPECT_TRUE(Engine::QualitySettings::lastSwitchAppliedExpensiveChanges());
}

TEST_F(QualitySettingsManagerTest, ExperimentalOptionsNeedTheFifthLevel) {
    // The engine must know the names before the manager is created, since its levels are matched
    // with the engine's by name.
    Engine::QualitySettings::SetNames({"L0", "L1", "L2", "L3", "L4", "L5"});
    QualitySettingsManager* manager = Engine::GameObject::Create("Quality")->AddComponent<QualitySettingsManager>(
        std::vector<QualitySettingsManager::QualityLevel>{{"L0"}, {"L1"}, {"L2"}, {"L3"}, {"L4"}, {"L5"}});
    for (std::int32_t index = 0; index < 6; ++index) {
        manager->ApplyQuality(index);
        // The test is for equality with index 4, so the sixth level, index 5, has no access
        // either.
        EXPECT_EQ(manager->CanAccessExperimentalOptions(), index == 4) << index;
    }
}

TEST_F(QualitySettingsManagerTest, ABrokenConfigurationIsReportedAndNeverReadOutOfRange) {
    // Makes this a first start, so that the tier is applied and runs past the configured levels.
    Engine::Preferences::DeleteKey(QualitySettingsManager::deviceModelCheckedKey);
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);  // tier 2, beyond two levels
    // Two levels against the engine's three, and "Ultra" is none of the engine's names, so both
    // the count and a name are wrong.
    QualitySettingsManager* manager = Engine::GameObject::Create("Quality")->AddComponent<QualitySettingsManager>(
        std::vector<QualitySettingsManager::QualityLevel>{{"Low"}, {"Ultra"}});
    EXPECT_EQ(logger->Count("2 quality levels are configured"), 1);
    EXPECT_EQ(logger->Count("quality level 2 is beyond the 2 configured levels"), 1);
    // At least once, because the message may come both from checking the configuration and from
    // applying the level.
    EXPECT_GE(logger->Count("Quality Ultra is no level of the engine"), 1);
    EXPECT_EQ(manager->currentQualityIndex, 1);               // clamped
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 2);  // "Ultra" is never switched to
    // The index was clamped, but no switch took place, so there is no event.
    EXPECT_TRUE(seen.empty());
    manager->ApplyQuality(0);
    // "Low" is known to the engine, so a valid level still works beside the broken one.
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 0);
    // With two levels the index goes 0, 1, 0, 1, so three steps end at 1.
    for (int i = 0; i < 3; ++i) manager->CycleQualityLevels();
    EXPECT_EQ(manager->currentQualityIndex, 1);

    // A stored editor level beyond the levels is clamped too.
    Restart();
    Engine::Application::SetIsEditor(true);
    // This start uses the three default levels, so 9 is clamped to 2, the last of them.
    Engine::Preferences::SetInt(QualitySettingsManager::EDITOR_QUALITY_LEVEL_KEY, 9);
    EXPECT_EQ(Create()->currentQualityIndex, 2);
}

}  // namespace
}  // namespace Framework::Diagnostics
